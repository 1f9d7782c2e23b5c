// Printing a host image on a named printer through GDI, for the standalone scanning application.
#pragma once

#include <windows.h>

#include <string>

struct _rimage;
struct ScanLibTable;

// Prints the image once per copy, scaled to its physical size by its resolution and centred on the
// page (shrunk to the printable area when larger). An empty name prints on the default printer.
bool PrintHostImage(const ScanLibTable& table, const std::string& printer, const _rimage& image, int copies);

// Dots per inch of the printer (the default printer for an empty name), 0 when it cannot be asked.
int GetPrinterDotsPerInch(const std::string& printer);

// The name of the default printer, empty when there is none.
std::string GetDefaultPrinterName();

// What the reference host installs on its first start: the suite's data files that the wizard reads.
#pragma once

// Writes the two web palettes into the suite's data folder when they are not there yet. The folder is
// "DataDir" of the application INI file in the configuration folder that the product file's registry
// key names. Answers false when the folder cannot be found or a file cannot be written.
bool InstallWebPalettes();

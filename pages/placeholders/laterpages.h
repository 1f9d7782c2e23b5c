// Pages whose controls come with later work. Each is a bare page on the wizard path with its dialog
// template (a title and a line saying what the page will do), so the path can be walked end to end. A page
// moves out of here into its own header when it is built.
#pragma once

#include "pages/scnprpg.h"
#include "resource.h"

class CScanSheet;

// A page with its template and nothing else; the classes below differ only in their template.
#define QVX_PLACEHOLDER_PAGE(name, templateId)                                                                         \
    class name : public CScanPropertyPage                                                                              \
    {                                                                                                                  \
        DECLARE_DYNCREATE(name)                                                                                        \
    public:                                                                                                            \
        name() : CScanPropertyPage(templateId) {}                                                                      \
    };

// An effect page also keeps the sheet that owns it.
#define QVX_PLACEHOLDER_EFFECT_PAGE(name, templateId)                                                                  \
    class name : public CScanPropertyPage                                                                              \
    {                                                                                                                  \
        DECLARE_DYNCREATE(name)                                                                                        \
    public:                                                                                                            \
        explicit name(CScanSheet* sheet = nullptr) : CScanPropertyPage(templateId), m_pSheet(sheet) {}                 \
        CScanSheet* m_pSheet;                                                                                          \
    };

QVX_PLACEHOLDER_EFFECT_PAGE(CRedEyeRemovalPage, IDD_PAGE_REDEYE)

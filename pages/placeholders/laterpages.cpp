// Run-time classes of the pages that later work fills in.
#include "pages/placeholders/laterpages.h"

IMPLEMENT_DYNCREATE(CBkgndRemovalPage, CScanPropertyPage)
IMPLEMENT_DYNCREATE(CMoirePage, CScanPropertyPage)
IMPLEMENT_DYNCREATE(CDustPage, CScanPropertyPage)
IMPLEMENT_DYNCREATE(CNoiseRemovalPage, CScanPropertyPage)
IMPLEMENT_DYNCREATE(CBrightPage, CScanPropertyPage)
IMPLEMENT_DYNCREATE(CRedEyeRemovalPage, CScanPropertyPage)

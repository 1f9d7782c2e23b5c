// Run-time classes of the pages that later work fills in.
#include "pages/placeholders/laterpages.h"

IMPLEMENT_DYNCREATE(CRedEyeRemovalPage, CScanPropertyPage)

// The main() of test programs that run isolated (see isolated.h).
#include "support/isolated.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    int code = qvxtest::RunIsolated(argc, argv);
    if (code >= 0)
        return code;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

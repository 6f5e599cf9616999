// The entry of every test program.
#include "support/TestApplication.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const quillory::TestApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

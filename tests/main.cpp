#include "engine/platform/Log.h"

#include <gmock/gmock.h>

namespace {

/// An error that the engine caught and logged fails the test. One that expects errors takes their count itself.
class NoLoggedErrors : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& /*test*/) override
    {
        EXPECT_EQ(engine::TakeErrorCount(), 0) << "errors were logged";
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<NoLoggedErrors>().release());
    return RUN_ALL_TESTS();
}

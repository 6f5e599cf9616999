#include "stress/Readers.h"

#include "support/Test.h"

namespace quillory {
namespace {

// A fuzzer that starts from inputs which are refused at the door finds nothing.
TEST(Readers, TakeTheirSamplesAndSurviveHalfOfEach)
{
    for (const Reader& reader : Readers()) {
        SCOPED_TRACE(reader.name);
        const QByteArrayList samples = reader.samples().mid(0, 3);
        ASSERT_THAT(samples, testing::Not(IsEmpty()));
        for (const QByteArray& sample : samples) {
            EXPECT_TRUE(Feed(reader, sample));
            Feed(reader, sample.first(sample.size() / 2));
        }
    }
}

} // namespace
} // namespace quillory

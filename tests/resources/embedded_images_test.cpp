// The module finds its pictures by type "DATA" and id; what it finds must be
// the committed files byte for byte, on Windows from the resource section and
// on Linux from the generated table.
#include <gtest/gtest.h>

#include "platform/os/resources.h"
#include "tests/resources/image_files.h"

namespace {

class ModuleImage : public testing::TestWithParam<std::size_t> {};

TEST_P(ModuleImage, CarriesTheCommittedBytes) {
  const std::size_t id = GetParam();
  const std::vector<unsigned char> file = readImageFile(embeddedImages[id]);
  ASSERT_FALSE(file.empty()) << embeddedImages[id].fileName;
  const ResourceBytes embedded = findResource("DATA", static_cast<std::int32_t>(id));
  ASSERT_TRUE(embedded) << "no resource " << id;
  EXPECT_EQ(std::vector<unsigned char>(embedded.data, embedded.data + embedded.size), file);
}

INSTANTIATE_TEST_SUITE_P(Ids, ModuleImage, testing::Range<std::size_t>(0, embeddedImages.size()),
                         [](const auto& instance) { return imageTestName(instance.param); });

// The effect asks by index; an index past the set must come back empty rather
// than hand it some other picture.
TEST(EmbeddedImages, EndAtTheLastId) {
  EXPECT_FALSE(findResource("DATA", static_cast<std::int32_t>(embeddedImages.size())));
}

}  // namespace

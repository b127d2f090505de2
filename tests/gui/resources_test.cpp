// The embedded-resource lookup: this test program carries data/test_image.png
// as the ids 0 and 7 and as the name TestImage.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/os/resources.h"

namespace {

// Looks up embedded resources through both forms of findResource, by number and by name. Hits must
// pass isTestImage, while misses must convert to false.
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool isTestImage(const ResourceBytes& bytes) {
  // The size test comes before memcmp, which therefore stays within the data; a bare 8-byte
  // signature does not pass.
  return bytes && bytes.size > sizeof kPngSignature &&
         std::memcmp(bytes.data, kPngSignature, sizeof kPngSignature) == 0;
}

TEST(Resources, FoundById) {
  const ResourceBytes zero = findResource("DATA", 0);
  const ResourceBytes seven = findResource("DATA", 7);
  EXPECT_TRUE(isTestImage(zero));
  EXPECT_TRUE(isTestImage(seven));
  EXPECT_EQ(zero.size, seven.size);
}

TEST(Resources, FoundByNameWhateverItsCase) {
  const ResourceBytes byId = findResource("DATA", 7);
  // "#7" is the number written as a name, so it must find the same bytes as id 7.
  for (const char* name : {"TestImage", "TESTIMAGE", "testimage", "#7"}) {
    const ResourceBytes byName = findResource("DATA", name);
    EXPECT_TRUE(isTestImage(byName)) << name;
    EXPECT_EQ(byName.size, byId.size) << name;
  }
}

TEST(Resources, MissingOnesFindNothing) {
  struct Case {
    const char* type;
    std::int32_t id;
  };
  // 65536 + 7 cut to 16 bits would be 7, an id that exists, so this row fails if the lookup wraps
  // large ids.
  for (const Case c : {Case{"DATA", 8}, Case{"DATA", -1}, Case{"DATA", 65536},
                       Case{"DATA", 65536 + 7}, Case{"PNG", 7}, Case{nullptr, 7}}) {
    EXPECT_FALSE(findResource(c.type, c.id)) << (c.type ? c.type : "null") << " " << c.id;
  }
  for (const char* name : {"", "Missing", "TestImage2", "#", "#8", "#x"})
    EXPECT_FALSE(findResource("DATA", name)) << name;
  EXPECT_FALSE(findResource("DATA", static_cast<const char*>(nullptr)));
}

}  // namespace

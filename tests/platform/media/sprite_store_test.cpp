/*
 * Takes one name through set, replace and remove: revision 0 means no picture, and replacing a
 * picture changes the number, so a cached copy can be recognised as stale.
 */
#include "platform/media/sprite_store.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SpriteStoreTest, EveryChangeGetsANewRevision) {
  SpriteStore store;
  EXPECT_EQ(store.find("icon"), nullptr);
  EXPECT_EQ(store.revision("icon"), 0u);
  store.set("icon", Bitmap{2, 1, std::vector<std::uint8_t>(8, 255)});
  ASSERT_NE(store.find("icon"), nullptr);
  EXPECT_EQ(store.find("icon")->width, 2);
  const auto first = store.revision("icon");
  EXPECT_NE(first, 0u);
  store.set("icon", Bitmap{1, 1, std::vector<std::uint8_t>(4, 0)});  // a download replaced it
  EXPECT_NE(store.revision("icon"), first);
  EXPECT_EQ(store.find("icon")->width, 1);
  store.remove("icon");
  EXPECT_EQ(store.find("icon"), nullptr);
  EXPECT_EQ(store.revision("icon"), 0u);
  // Removing an unknown name has to be harmless.
  store.remove("never there");
}

}  // namespace
}  // namespace engine

/*
 * Runs the privacy text view against a temporary asset folder, from an enciphered file on disk to
 * the words on screen. Each test boots a small engine without a network, and loading the boot
 * scene comes first because it stores the identifier the file name is built from. A test then
 * ships a file and creates a view, whose text is read after two frames. The deciphered text lives
 * in class state and outlasts a single view, so a fresh read needs that state reset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "adconfig/ad_context.hpp"
#include "adconfig/agame_utils.hpp"
#include "adconfig/string_cipher.hpp"
#include "ads/privacy_text.hpp"
#include "platform/core/class_state.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/world.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"
#include "platform/ui/graphic.hpp"
#include "scenes/build_list.hpp"

namespace {

constexpr double kFrame = 1.0 / 60;

class PrivacyTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Class state outlives an engine, so text deciphered by an earlier test would otherwise be
    // reused here.
    engine::resetClassState();
    engine::log().setEcho(false);
    engine::log().setDebugEnabled(true);  // the ad layer's own lines are read there
    engine::log().clear();
    // The test's name is part of the path, so tests run side by side do not share a file.
    folder = std::filesystem::temp_directory_path() /
             ("privacy_text_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder);
    engine::EngineOptions options;
    options.networkReachable = false;
    options.assetFolder = folder;
    game = std::make_unique<engine::Engine>(options);
    bindAdLayerTo(game->world());
    railrun::registerBuildList(game->scenes());
    game->scenes().loadNow(1);
    game->frame(kFrame);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // The boot scene stores the game identifier "RailRun", which prefixes the file.
  void ship(const std::string& contents) { std::ofstream(folder / "RailRunUserContent.txt", std::ios::binary) << contents; }
  // A view in the current scene; its text once it started.
  std::string view() {
    engine::GameObject& object = game->world().createObject("privacyview");
    engine::Text& words = object.addComponent<engine::Text>();
    // The text is registered before any frame runs, so the view finds it when it starts.
    object.addComponent<Privacy_PolicyUIText>().privacyUI.push_back(&words);
    game->frame(kFrame);
    game->frame(kFrame);
    return words.text;
  }

  std::filesystem::path folder;
  std::unique_ptr<engine::Engine> game;
};

TEST_F(PrivacyTextTest, DeciphersTheShippedTextOncePerRun) {
  ship(*StringCipher::Encrypt("We keep your scores here.", AGameUtils::Cipher_Passwords()));
  EXPECT_EQ(view(), "We keep your scores here.");
  // A changed file is not read again: later views reuse the text.
  ship(*StringCipher::Encrypt("Another text.", AGameUtils::Cipher_Passwords()));
  EXPECT_EQ(view(), "We keep your scores here.");
}

TEST_F(PrivacyTextTest, AMissingOrForeignTextLeavesTheViewEmptyWithOneLogLine) {
  const struct {
    const char* name;
    bool shipped;
    std::string contents;
  } cases[] = {
      {"missing", false, ""},
      {"plain text", true, "not enciphered"},
      {"other pass phrase", true, *StringCipher::Encrypt("secret", "AnotherPhrase123")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Dropping the class state makes each case read the file afresh. The stored game identifier is
    // still in effect afterwards, as the expected log line names the RailRun file without the boot
    // scene being loaded again.
    engine::resetClassState();
    // Clearing the log ensures that the line found below comes from this case and not from the one
    // before.
    engine::log().clear();
    std::filesystem::remove(folder / "RailRunUserContent.txt");
    if (c.shipped) ship(c.contents);
    EXPECT_EQ(view(), "");
    EXPECT_TRUE(engine::log().debugContains("filenotfound RailRunUserContent.txt"));
  }
}

}  // namespace

/*
 * Checks how the documents folder is read out of the text of a user-dirs file: each row of a table
 * pairs such a text with the path it must give, and an empty path means that no usable folder was
 * named.
 */
#include "engine/platform/documents_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(DocumentsFolder, ReadsTheDocumentsLineOfUserDirs) {
  const std::filesystem::path home = "/home/ada";
  struct Case {
    std::string text;
    std::string expected;
  } cases[] = {
      {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", "/home/ada/Documents"},
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\r\n",
       "/home/ada/Dokumente"},
      {"XDG_DOCUMENTS_DIR=\"/srv/school/ada\"", "/srv/school/ada"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/a/../Docs\"", "/home/ada/Docs"},
      // xdg-user-dir's way of saying "not set", and values a shell would expand differently.
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"", ""},
      {"XDG_DOCUMENTS_DIR=\"$HOME\"", ""},
      {"XDG_DOCUMENTS_DIR=\"$HOMEWORK/x\"", ""},
      {"XDG_DOCUMENTS_DIR=\"relative/docs\"", ""},
      {"XDG_DOCUMENTS_DIR=$HOME/Documents", ""},
      {"XDG_DOCUMENTS_DIR=\"$(rm -rf ~)\"", ""},
      {"XDG_DOCUMENTS_DIR=\"`id`\"", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    // Paths compare element by element, without being normalised first, so "$HOME/a/../Docs"
    // passes only if FromUserDirs itself resolves the "..".
    EXPECT_EQ(DocumentsFolder::FromUserDirs(c.text, home), std::filesystem::path(c.expected))
        << c.text;
  }
}

}  // namespace
}  // namespace engine

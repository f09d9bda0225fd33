/*
 * Checks which addresses may be opened: http and https links with a site, in either letter case
 * and free of spaces and control characters. Each address goes through OpenURL in headless mode
 * while a listener collects the log, which must hold exactly one line, telling of the link or of
 * its refusal.
 */
#include "engine/platform/application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(Application, OpensOnlyWebLinksAndLogsThemWhenHeadless) {
  struct Case {
    // A std::string, so the row with a NUL keeps all 22 characters: 20 of address, the NUL and an
    // x. Cut at the NUL, it would look like a valid link.
    std::string url;
    bool accepted;
  } cases[] = {
      {"https://example.org/page.html/", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG/", true},  // schemes are case-insensitive
      {"https://example.org/a?b=c&d=%20e#f", true},
      {"", false},
      {"https://", false},  // no site
      {"example.org", false},
      {"ftp://example.org/file", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false},
      {" https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\nrm -rf ~", false},
      {"https://example.org/\t", false},
      {std::string("https://example.org/\0x", 22), false},
      {"https://example.org/\x7f", false},
      {"xhttps://example.org", false},
  };
  Application::SetHeadless(true);
  for (const Case& c : cases) {
    std::vector<std::pair<Log::Level, std::string>> lines;
    Log::SetListener(
        [&lines](Log::Level level, const std::string& line) { lines.emplace_back(level, line); });
    EXPECT_EQ(Application::OpenURL(c.url), c.accepted) << c.url;
    // Removed before the ASSERT, which can return early, because the listener refers to the local
    // `lines`.
    Log::SetListener({});

    ASSERT_EQ(lines.size(), 1u) << c.url;
    if (c.accepted) {
      EXPECT_EQ(lines[0].first, Log::Level::INFO);
      EXPECT_EQ(lines[0].second, "Open URL: " + c.url);
    } else {
      EXPECT_EQ(lines[0].first, Log::Level::ERROR) << c.url;
      EXPECT_EQ(lines[0].second.find('\n'), std::string::npos) << "one line only";
    }
  }
}

}  // namespace
}  // namespace engine

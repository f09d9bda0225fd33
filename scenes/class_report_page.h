#pragma once

#include <filesystem>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace glacium {

/// The teachers' page that makes the class report: it names the results folder it reads (the
/// open lesson's, else the Glacium folder of the documents) and writes the report page and its
/// CSV into it. In a browser, where the results stay in the page's storage, it downloads them
/// and the report instead.
class ClassReportPage {
 public:
  /// The page, hidden, full screen on a canvas of its own, with a button that closes it.
  static engine::GameObject* Build(engine::Scene& scene);
  /// The folder the page reads now.
  static std::filesystem::path Folder();
};

}  // namespace glacium

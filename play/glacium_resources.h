#pragma once

#include <map>
#include <string>

#include "engine/core/curve.h"
#include "engine/core/template.h"

namespace glacium {

/// Object templates by text key, found at run time. The template library is one for the whole
/// process: every `GlaciumResources` shares it and it survives scene changes. The curve library
/// belongs to the object.
class GlaciumResources {
 public:
  /// True and the template in `resource` when `name` is registered; false and `resource`
  /// untouched otherwise.
  bool TryGetTemplate(const std::string& name, engine::Template& resource) const;
  /// Registers `resource` under `name`; an existing entry is replaced only when `overide`.
  void AddTemplateToLibrary(const engine::Template& resource, const std::string& name,
                            bool overide);
  /// The same lookup in this object's curve library.
  bool TryGetAnimationCurve(const std::string& name, engine::Curve& resource) const;
  /// The same registration in this object's curve library.
  void AddCurveToLibrary(const engine::Curve& curve, const std::string& name, bool overide);
  /// Empties the process-wide template library, as a fresh process has it.
  static void ClearTemplateLibrary() { templateLibrary().clear(); }

 private:
  // Made on first use, so a registration from any other start-up code finds it built.
  static std::map<std::string, engine::Template>& templateLibrary();
  std::map<std::string, engine::Curve> animationCurveLibrary;
};

}  // namespace glacium

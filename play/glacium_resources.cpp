/*
 * Keeps named templates and curves in maps and serves both through one pair of helpers, TryGet and
 * Add. The public methods only choose the map: the shared static one for templates, the object's
 * own for curves.
 */
#include "play/glacium_resources.h"

namespace glacium {

namespace {
template <typename T>
bool TryGet(const std::map<std::string, T>& library, const std::string& name, T& resource) {
  auto found = library.find(name);
  if (found == library.end()) return false;
  resource = found->second;
  return true;
}

template <typename T>
void Add(std::map<std::string, T>& library, const T& resource, const std::string& name,
         bool overide) {
  // try_emplace leaves an existing entry as it is and returns an iterator to it, so one lookup
  // serves both cases. With the name taken and overide false, the call changes nothing and reports
  // nothing.
  auto [entry, added] = library.try_emplace(name, resource);
  if (!added && overide) entry->second = resource;
}
}  // namespace

std::map<std::string, engine::Template>& GlaciumResources::templateLibrary() {
  static std::map<std::string, engine::Template> library;
  return library;
}

bool GlaciumResources::TryGetTemplate(const std::string& name, engine::Template& resource) const {
  return TryGet(templateLibrary(), name, resource);
}

void GlaciumResources::AddTemplateToLibrary(const engine::Template& resource,
                                            const std::string& name, bool overide) {
  Add(templateLibrary(), resource, name, overide);
}

bool GlaciumResources::TryGetAnimationCurve(const std::string& name,
                                            engine::Curve& resource) const {
  return TryGet(animationCurveLibrary, name, resource);
}

void GlaciumResources::AddCurveToLibrary(const engine::Curve& curve, const std::string& name,
                                         bool overide) {
  Add(animationCurveLibrary, curve, name, overide);
}

}  // namespace glacium

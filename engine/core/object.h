#pragma once

#include <memory>

namespace engine {

/// Base of everything a `Ref` can point at (game objects and components). Its life token expires
/// when the engine destroys it, which is what turns every `Ref` to it null.
class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// A weak token that expires when this object is destroyed.
  std::weak_ptr<char> LifeToken() const { return life_; }

 protected:
  /// Marks the object as destroyed for every `Ref` before its memory goes.
  void ExpireRefs() { life_.reset(); }

 private:
  std::shared_ptr<char> life_;
};

}  // namespace engine

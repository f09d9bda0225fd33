#pragma once

namespace engine {

class Component;
class GameObject;

/// Destroys the object, its children and their components at the end of the frame.
void Destroy(GameObject* object);
/// Destroys one component at the end of the frame.
void Destroy(Component* component);

}  // namespace engine

// A loaded scene: a name and the root objects it owns.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string name;

    size_t rootCount() const { return roots.size(); }
    GameObject* GetRoot(size_t index) const { return roots.at(index).get(); }

private:
    friend class GameObject;
    friend class Engine;
    std::vector<std::unique_ptr<GameObject>> roots;
};

}  // namespace engine

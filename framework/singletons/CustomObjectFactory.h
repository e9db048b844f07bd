// Makes objects by calling a function. The function decides who owns what it makes.
#pragma once

#include <functional>
#include <utility>

#include "framework/singletons/IObjectFactory.h"

namespace Quillfen {

template <typename T>
class CustomObjectFactory final : public IObjectFactory<T> {
public:
    explicit CustomObjectFactory(std::function<T*()> method) : factoryMethod(std::move(method)) {}

    T* Create() override { return factoryMethod(); }

private:
    std::function<T*()> factoryMethod;
};

}  // namespace Quillfen

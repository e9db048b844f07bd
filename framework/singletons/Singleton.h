// The base of a plain manager with no scene object: `class SaveMgr : public Singleton<SaveMgr>`
// with a private parameterless constructor and `friend class Singleton<SaveMgr>;`. The instance is
// made on the first read of Instance. A class that could be made from outside is refused: every
// read of its Instance throws std::logic_error.
//
// Refused: a public default, copy or move constructor, and any public constructor of one to
// eight parameters that arguments convertible to every type can call, all as lvalues or all as
// rvalues (explicit or not, a template, or one taking a private key type, which `{}` builds from
// outside just as well). Not checked, since C++ cannot ask: two or more public constructors with
// the same number of parameters (such arguments find them ambiguous), one that takes both a
// non-const lvalue reference and an rvalue reference, one of more than eight parameters, and
// static functions or friends that make instances.
//
// An instance made while an engine runs belongs to that run and is deleted when the engine shuts
// down; one made with no engine lives until the process ends.
#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/RunLocal.h"
#include "framework/singletons/TypeName.h"

template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        std::lock_guard<std::recursive_mutex> lock(syncobj);
        if (!instance.Get())
            CreateInstance();
        return *instance.Get();
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    // Arguments that convert to any type but T itself (so that T's deleted copy constructor never
    // makes a call ambiguous), one as an lvalue and one as an rvalue.
    template <typename U>
    using NotT = std::enable_if_t<!std::is_same_v<std::remove_cv_t<U>, T>>;
    struct AnyLvalue {
        template <typename U, typename = NotT<U>>
        operator U&() const;
    };
    struct AnyRvalue {
        template <typename U, typename = NotT<U>>
        operator U&&() const;
    };
    static constexpr size_t MAX_CHECKED_PARAMETERS = 8;

    template <typename Argument, size_t... I>
    static constexpr bool ConstructibleFrom(std::index_sequence<I...>) {
        return std::is_constructible_v<T, decltype((void)I, Argument{})...>;
    }
    template <size_t... Count>
    static constexpr bool HasPublicCtorWithParameters(std::index_sequence<Count...>) {
        return ((ConstructibleFrom<AnyLvalue>(std::make_index_sequence<Count + 1>{}) ||
                 ConstructibleFrom<AnyRvalue>(std::make_index_sequence<Count + 1>{})) ||
                ...);
    }

    // The traits check access as from outside the class, so befriending Singleton<T> does not
    // hide a public constructor.
    static constexpr bool HAS_PUBLIC_CTOR =
        std::is_default_constructible_v<T> || std::is_copy_constructible_v<T> ||
        std::is_move_constructible_v<T> ||
        HasPublicCtorWithParameters(std::make_index_sequence<MAX_CHECKED_PARAMETERS>{});

    static void CreateInstance() {
        std::lock_guard<std::recursive_mutex> lock(syncobj);
        if (instance.Get())
            return;
        if constexpr (HAS_PUBLIC_CTOR) {
            throw std::logic_error(
                Quillfen::SimpleTypeName<T>() +
                " has at least one accesible ctor making it impossible to enforce singleton "
                "behaviour");
        } else {
            instance = std::unique_ptr<T>(new T());
        }
    }

    static inline engine::RunLocal<std::unique_ptr<T>> instance;
    static inline std::recursive_mutex syncobj;
};

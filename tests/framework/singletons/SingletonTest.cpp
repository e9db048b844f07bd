/*
 * Checks the singleton base class: one instance made at the first read, its end together with the
 * engine run, and the refusal of classes that outside code could construct. The probe classes each
 * show one form of constructor; the accepted ones keep all of theirs private and name the base as
 * a friend. The refused ones are read in one table-driven test that compares the exact message.
 */
#include "framework/singletons/Singleton.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"

namespace SingletonProbe {

// The accepted form: its private constructor can be called by the base class through the friend
// declaration.
class SealedMgr : public Singleton<SealedMgr> {
public:
    // A static count survives the instance and the engine run, so tests that check it set it to 0
    // first.
    static inline int constructed = 0;
    int value = 0;

private:
    friend class Singleton<SealedMgr>;
    SealedMgr() { ++constructed; }
};

// Refused because anyone can build a second one with the public default constructor.
class OpenMgr : public Singleton<OpenMgr> {
public:
    OpenMgr() = default;
};

// Copyable from outside even though it cannot be made from nothing.
class CopyableMgr : public Singleton<CopyableMgr> {
public:
    CopyableMgr(const CopyableMgr&) : Singleton() {}

private:
    friend class Singleton<CopyableMgr>;
    CopyableMgr() = default;
};

// Its default constructor is private, but the public one with arguments is enough for it to be
// refused.
class ArgumentsMgr : public Singleton<ArgumentsMgr> {
public:
    ArgumentsMgr(int, const std::string&, std::string&) {}

private:
    friend class Singleton<ArgumentsMgr>;
    ArgumentsMgr() = default;
};

// Covers public constructor parameters that bind to temporaries, where ArgumentsMgr has one that
// needs a named string.
class MovingMgr : public Singleton<MovingMgr> {
public:
    MovingMgr(std::string&&, int&&) {}

private:
    friend class Singleton<MovingMgr>;
    MovingMgr() = default;
};

// The public constructor is explicit, so a check based on implicit conversion from a number would
// miss it.
class ExplicitMgr : public Singleton<ExplicitMgr> {
public:
    explicit ExplicitMgr(double) {}

private:
    friend class Singleton<ExplicitMgr>;
    ExplicitMgr() = default;
};

// The key cannot be named from outside, but `KeyMgr({})` builds one all the same.
class KeyMgr : public Singleton<KeyMgr> {
    struct Key {};

public:
    explicit KeyMgr(Key) {}

private:
    friend class Singleton<KeyMgr>;
    KeyMgr() = default;
};

// The public constructor takes any number and type of arguments, so there is no fixed signature to
// look for.
class TemplateMgr : public Singleton<TemplateMgr> {
public:
    template <typename... A>
    explicit TemplateMgr(A&&...) {}

private:
    friend class Singleton<TemplateMgr>;
    TemplateMgr() = default;
};

// Constructors with arguments that only the class itself may call are fine.
class PrivateArgumentsMgr : public Singleton<PrivateArgumentsMgr> {
public:
    int value = 0;

private:
    friend class Singleton<PrivateArgumentsMgr>;
    // Passes 5 on to the private constructor with an argument, and the test reads that value back.
    PrivateArgumentsMgr() : PrivateArgumentsMgr(5) {}
    explicit PrivateArgumentsMgr(int v) : value(v) {}
};

}  // namespace SingletonProbe

namespace {

using SingletonProbe::SealedMgr;

TEST(Singleton, FirstReadMakesTheOneInstanceThatLaterReadsReturn) {
    engine::Engine run;
    SealedMgr::constructed = 0;
    SealedMgr& first = SealedMgr::Instance();
    first.value = 7;
    EXPECT_EQ(&SealedMgr::Instance(), &first);
    EXPECT_EQ(SealedMgr::Instance().value, 7);
    EXPECT_EQ(SealedMgr::constructed, 1);
}

TEST(Singleton, PrivateConstructorsWithArgumentsAreAccepted) {
    engine::Engine run;
    EXPECT_EQ(SingletonProbe::PrivateArgumentsMgr::Instance().value, 5);
}

TEST(Singleton, AnInstanceMadeDuringAnEngineRunEndsWithIt) {
    SealedMgr::constructed = 0;
    {
        engine::Engine run;
        SealedMgr::Instance().value = 7;
    }
    // The first run ended with the block above, so this run gets a new instance: its value is 0
    // again and the count is 2.
    engine::Engine next;
    EXPECT_EQ(SealedMgr::Instance().value, 0);
    EXPECT_EQ(SealedMgr::constructed, 2);
}

TEST(Singleton, EveryReadOfAClassWithAPublicConstructorThrowsNamingIt) {
    struct Case {
        const char* name;
        std::function<void()> read;
    };
    const Case cases[] = {
        {"OpenMgr", [] { SingletonProbe::OpenMgr::Instance(); }},
        {"CopyableMgr", [] { SingletonProbe::CopyableMgr::Instance(); }},
        {"ArgumentsMgr", [] { SingletonProbe::ArgumentsMgr::Instance(); }},
        {"MovingMgr", [] { SingletonProbe::MovingMgr::Instance(); }},
        {"ExplicitMgr", [] { SingletonProbe::ExplicitMgr::Instance(); }},
        {"KeyMgr", [] { SingletonProbe::KeyMgr::Instance(); }},
        {"TemplateMgr", [] { SingletonProbe::TemplateMgr::Instance(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string expected =
            std::string(c.name) +
            " has at least one accesible ctor making it impossible to enforce singleton behaviour";
        // Reading twice shows that a failed first read does not let a later one through.
        for (int read = 0; read < 2; ++read) {
            // Stays empty if nothing is thrown, and the comparison below then fails.
            std::optional<std::string> message;
            try {
                c.read();
            } catch (const std::logic_error& e) {
                message = e.what();
            }
            EXPECT_EQ(message, expected);
        }
    }
}

}  // namespace

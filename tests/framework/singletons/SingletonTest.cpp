/*
 * Checks that a Singleton subclass is made on first read, stays the same object for later reads,
 * and is replaced once the engine run in which it was made has ended. Subclasses that outside code
 * could construct or copy are refused at every read, with a message that names them.
 */
#include "framework/singletons/Singleton.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"

namespace SingletonProbe {

class SealedMgr : public Singleton<SealedMgr> {
public:
    static inline int constructed = 0;
    int value = 0;

private:
    // The base needs friendship to call the private constructor.
    friend class Singleton<SealedMgr>;
    SealedMgr() { ++constructed; }
};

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

}  // namespace SingletonProbe

namespace {

using SingletonProbe::SealedMgr;

TEST(Singleton, FirstReadMakesTheOneInstanceThatLaterReadsReturn) {
    engine::Engine run;
    // The counter is static and outlives both engine runs and tests, so each test that counts
    // starts it from zero.
    SealedMgr::constructed = 0;
    SealedMgr& first = SealedMgr::Instance();
    first.value = 7;
    EXPECT_EQ(&SealedMgr::Instance(), &first);
    EXPECT_EQ(SealedMgr::Instance().value, 7);
    EXPECT_EQ(SealedMgr::constructed, 1);
}

TEST(Singleton, AnInstanceMadeDuringAnEngineRunEndsWithIt) {
    SealedMgr::constructed = 0;
    {
        engine::Engine run;
        SealedMgr::Instance().value = 7;
    }
    engine::Engine next;
    // The 7 belonged to the instance of the first run. A fresh one starts at 0, which brings the
    // count to 2.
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string expected =
            std::string(c.name) +
            " has at least one accesible ctor making it impossible to enforce singleton behaviour";
        // The second read checks that a refused first read leaves no state behind that would let
        // the class through.
        for (int read = 0; read < 2; ++read) {
            // Stays empty if nothing is thrown, which also fails the comparison below.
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

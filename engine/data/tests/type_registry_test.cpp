/*
 * Tests the registry that maps class names and C++ types to a description of each class, and
 * builds objects by name. The macros below fill it before the tests run, in an order where a
 * subclass comes ahead of its base, so links between classes cannot depend on that order. The
 * tests cover lookup, descendants and base chains, the abstract and interface flags, and creation
 * with and without a text argument. Failed lookups and refused requests return null and leave a
 * log line, which LogCapture collects.
 */
#include "engine/data/type_registry.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace regtest {

// Abstract through its pure virtual function, so the ordinary registration macro is enough for it
// to be flagged as such. Bird further down needs the abstract macro instead.
struct Animal : engine::Reflected {
    virtual int legs() const = 0;
};
struct Dog : Animal {
    int legs() const override { return 4; }
};
struct Puppy : Dog {};
struct Cat : Animal {
    int legs() const override { return 4; }
};
// Abstract by design, though C++ could build it.
struct Bird : Animal {
    int legs() const override { return 2; }
};
// Concrete although its base is registered as abstract, so it must still appear among the
// descendants of Animal.
struct Parrot : Bird {};
// Does not derive from Reflected; it is registered as an interface, without naming a base.
struct Pet {
    virtual ~Pet() = default;
};
struct Shelter : engine::Reflected {
    // The only constructor that takes arguments from outside needs a text, so the class can be
    // created by name only when one is given.
    explicit Shelter(std::string id) : sheetId(std::move(id)) {}
    std::string sheetId;
};
struct Outer {
    struct Inner : engine::Reflected {};
};
// Registered under the simple name Dog in another namespace, which makes a lookup by "Dog"
// ambiguous.
struct OtherDog : engine::Reflected {};

// The subclass goes first: registration order across files is not under anyone's control.
ENGINE_REGISTER(regtest, Puppy, Dog)
ENGINE_REGISTER(regtest, Dog, Animal)
ENGINE_REGISTER(regtest, Animal, engine::Reflected)
ENGINE_REGISTER_ABSTRACT(regtest, Bird, Animal)
ENGINE_REGISTER(regtest, Cat, Animal)
ENGINE_REGISTER(regtest, Parrot, Bird)
ENGINE_REGISTER_INTERFACE(regtest, Pet)
ENGINE_REGISTER_WITH_ARG(regtest, Shelter, engine::Reflected)
ENGINE_REGISTER_AS(Outer::Inner, engine::Reflected, "regtest.Outer.Inner")
ENGINE_REGISTER_AS(OtherDog, engine::Reflected, "regtest2.Dog")

}  // namespace regtest

namespace engine {
namespace {

// Turns descriptions into names, so that a failed comparison prints readable text instead of
// pointers.
std::vector<std::string> namesOf(const std::vector<const TypeInfo*>& infos) {
    std::vector<std::string> names;
    for (const auto* info : infos) names.push_back(info->fullName);
    return names;
}

TEST(TypeRegistry, FindsByQualifiedThenExactSimpleName) {
    const TypeInfo* dog = TypeRegistry::find("regtest.Dog");
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->type, std::type_index(typeid(regtest::Dog)));
    EXPECT_EQ(dog->simpleName, "Dog");
    EXPECT_EQ(dog->rootNamespace, "regtest");
    // Two classes share the simple name: the qualified one wins, then the first registered.
    EXPECT_EQ(TypeRegistry::find("regtest2.Dog")->type, std::type_index(typeid(regtest::OtherDog)));
    EXPECT_EQ(TypeRegistry::find("Dog"), dog);
    EXPECT_EQ(TypeRegistry::find(typeid(regtest::Dog)), dog);
}

TEST(TypeRegistry, NeverMatchesASubstringAndLogsAMiss) {
    // The inputs are pieces of real names, a plural, a different case and an empty text. Each has
    // to miss.
    for (const char* name : {"og", "regtest.Do", "Dogs", "dog", "test.Dog", ""}) {
        // A new capture for each name keeps the warning count at one per lookup.
        LogCapture log;
        EXPECT_EQ(TypeRegistry::find(name), nullptr) << name;
        EXPECT_EQ(log.count(LogLevel::Warning), 1u) << name;
    }
}

TEST(TypeRegistry, NestedNamesSplitIntoSimpleNameAndRoot) {
    // The simple name is the part after the last dot and the root is the part before the first, so
    // the middle part, Outer, belongs to neither.
    const TypeInfo* inner = TypeRegistry::find("Inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->fullName, "regtest.Outer.Inner");
    EXPECT_EQ(inner->rootNamespace, "regtest");
}

TEST(TypeRegistry, SubclassesAreConcreteDescendantsInRegistrationOrder) {
    // Animal itself and the abstract Bird are left out, but the search goes on through Bird to
    // reach Parrot. Puppy leads because it was registered first.
    EXPECT_EQ(namesOf(TypeRegistry::subclassesOf(typeid(regtest::Animal))),
              (std::vector<std::string>{"regtest.Puppy", "regtest.Dog", "regtest.Cat", "regtest.Parrot"}));
    EXPECT_EQ(namesOf(TypeRegistry::subclassesOf(typeid(regtest::Dog))), (std::vector<std::string>{"regtest.Puppy"}));
    EXPECT_TRUE(TypeRegistry::subclassesOf(typeid(regtest::Puppy)).empty());
}

TEST(TypeRegistry, BaseChainResolvesThoughTheSubclassRegisteredFirst) {
    const TypeInfo& puppy = *TypeRegistry::find(typeid(regtest::Puppy));
    // The chain runs from the nearest base outward and stops at Animal. Reflected is not listed,
    // although the check below still counts it as a base.
    EXPECT_EQ(TypeRegistry::baseChain(puppy), (std::vector<std::string>{"regtest.Dog", "regtest.Animal"}));
    EXPECT_TRUE(TypeRegistry::isSubclassOf(puppy, typeid(regtest::Animal)));
    EXPECT_TRUE(TypeRegistry::isSubclassOf(puppy, typeid(Reflected)));
    // A class is not its own subclass.
    EXPECT_FALSE(TypeRegistry::isSubclassOf(puppy, typeid(regtest::Puppy)));
    EXPECT_FALSE(TypeRegistry::isSubclassOf(puppy, typeid(regtest::Cat)));
}

TEST(TypeRegistry, FlagsAbstractAndInterfaceClasses) {
    EXPECT_TRUE(TypeRegistry::find(typeid(regtest::Animal))->isAbstract);
    EXPECT_TRUE(TypeRegistry::find(typeid(regtest::Bird))->isAbstract);
    EXPECT_FALSE(TypeRegistry::find(typeid(regtest::Dog))->isAbstract);
    EXPECT_TRUE(TypeRegistry::find(typeid(regtest::Pet))->isInterface);
}

TEST(TypeRegistry, CreatesByNameOnlyWhatCanBeBuilt) {
    auto puppy = TypeRegistry::create("regtest.Puppy");
    EXPECT_NE(dynamic_cast<regtest::Puppy*>(puppy.get()), nullptr);
    // Creation also accepts a simple name.
    EXPECT_NE(TypeRegistry::createAs<regtest::Animal>("Parrot"), nullptr);

    // Two abstract classes, an interface, a class that needs an argument, and a name that does not
    // exist: each gives null and at least one log line.
    for (const char* refused : {"regtest.Animal", "regtest.Bird", "regtest.Pet", "regtest.Shelter", "Nope"}) {
        LogCapture log;
        EXPECT_EQ(TypeRegistry::create(refused), nullptr) << refused;
        EXPECT_FALSE(log.lines().empty()) << refused;
    }
    LogCapture log;
    // Dog can be built, but it is not a Cat, so the typed form returns null and logs the mismatch.
    EXPECT_EQ(TypeRegistry::createAs<regtest::Cat>("regtest.Dog"), nullptr);
    EXPECT_TRUE(log.contains("is not a regtest.Cat"));
}

TEST(TypeRegistry, CreatesWithOneTextArgument) {
    auto shelter = TypeRegistry::create("regtest.Shelter", "main");
    ASSERT_NE(shelter, nullptr);
    EXPECT_EQ(static_cast<regtest::Shelter&>(*shelter).sheetId, "main");
    LogCapture log;
    // The argument is not silently dropped: a class without a matching constructor is refused,
    // even though it could be built without one.
    EXPECT_EQ(TypeRegistry::create("regtest.Dog", "main"), nullptr);
    EXPECT_TRUE(log.contains("no constructor taking a text"));
}

TEST(TypeRegistry, ListsClassesOfARootNamespace) {
    // The name is compared as a whole, so classes in regtest stay out although the two names begin
    // alike.
    auto names = namesOf(TypeRegistry::inNamespace("regtest2"));
    EXPECT_EQ(names, (std::vector<std::string>{"regtest2.Dog"}));
}

TEST(TypeRegistry, RefusesASecondClassUnderATakenName) {
    struct Impostor : Reflected {};
    LogCapture log;
    TypeRegistry::add<Impostor, Reflected>("regtest.Dog");
    // The refused class cannot be found by its C++ type either, so the rejection leaves no
    // half-made entry.
    EXPECT_EQ(TypeRegistry::find(typeid(Impostor)), nullptr);
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace engine

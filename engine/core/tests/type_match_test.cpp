/*
 * Compares component queries, which answer from a cache of matches per run-time class, with a
 * plain dynamic_cast. The small classes give the cast different work: interface parts before and
 * after the Component part, a shared virtual base, and an ambiguous one. The fixture tests fill a
 * fresh GameObject with these components and query through it, while the last test drives a
 * TypeMatchCache of its own through several growths.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/type_match.h"

namespace engine::test {
namespace {

class Scorer {
public:
    virtual ~Scorer() = default;
    virtual int score() const = 0;
};
class Unrelated {
public:
    virtual ~Unrelated() = default;
};

class Base : public Component {};
class Derived : public Base {};
// The interface part sits after the Component part.
class ScoredAfter : public Component, public Scorer {
public:
    int score() const override { return 1; }
};
// The Component part sits after the interface part: the adjustment from it is negative.
class ScoredFirst : public Scorer, public Base {
public:
    int score() const override { return 2; }
};
// Handlers sharing a virtual base, as the UI's event handlers do.
class Handler {
public:
    virtual ~Handler() = default;
};
class ClickHandler : public virtual Handler {};
class DragHandler : public virtual Handler {};
// Handler is a virtual base of both handler parts, so a Button holds a single Handler and a cast
// to it is unambiguous.
class Button : public Component, public ClickHandler, public DragHandler {};
// A subclass moves the virtual base: the same query needs another adjustment.
class BigButton : public Button {
    double m_padding[3] = {};
};
// Two Scorer parts make Scorer ambiguous: a dynamic_cast finds none.
class LeftScore : public Scorer {
public:
    int score() const override { return 3; }
};
class RightScore : public Scorer {
public:
    int score() const override { return 4; }
};
// Only Scorer is ambiguous here: there is one LeftScore part, so a query for LeftScore still
// succeeds.
class TwoScores : public Component, public LeftScore, public RightScore {};

class ComponentQueryTest : public testing::Test {
protected:
    Loop loop;
    GameObject& object = GameObject::create("Object");
};

// What a query answered before it had a cache.
template <class T, Match M>
T* byDynamicCast(Component* candidate) {
    // The candidate must not be null: typeid of a dereferenced pointer to a polymorphic class
    // reads the object's run-time class. An Exact ask for Base on a Derived stops here, although
    // the cast below would succeed.
    if (M == Match::Exact && typeid(*candidate) != typeid(T)) return nullptr;
    return dynamic_cast<T*>(candidate);
}

template <class T>
void expectLikeADynamicCast(Component* candidate) {
    // The first ask fills the cache, the second reads it.
    for (const char* ask : {"first", "second"}) {
        // The trace names the ask, so a failure in "second" alone points at reading the stored
        // match rather than at working it out.
        SCOPED_TRACE(std::string(ask) + " ask for " + typeid(T).name() + " in " + typeid(*candidate).name());
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's arguments.
        EXPECT_EQ((detail::matchAs<T, Match::Derived>(candidate)), (byDynamicCast<T, Match::Derived>(candidate)));
        EXPECT_EQ((detail::matchAs<T, Match::Exact>(candidate)), (byDynamicCast<T, Match::Exact>(candidate)));
    }
}

TEST_F(ComponentQueryTest, EveryKindOfClassMatchesAsADynamicCastDoes) {
    object.addComponent<Base>();
    object.addComponent<Derived>();
    object.addComponent<ScoredAfter>();
    object.addComponent<ScoredFirst>();
    object.addComponent<Button>();
    object.addComponent<BigButton>();
    object.addComponent<TwoScores>();
    // Index 0 is the object's Transform, so the loop also covers a candidate that none of the
    // calls above added.
    for (int i = 0; i < object.componentCount(); ++i) {
        Component* candidate = object.componentAt(i);
        expectLikeADynamicCast<Component>(candidate);
        expectLikeADynamicCast<Transform>(candidate);
        expectLikeADynamicCast<Base>(candidate);
        expectLikeADynamicCast<Derived>(candidate);
        expectLikeADynamicCast<Scorer>(candidate);
        expectLikeADynamicCast<LeftScore>(candidate);
        expectLikeADynamicCast<Handler>(candidate);
        expectLikeADynamicCast<DragHandler>(candidate);
        expectLikeADynamicCast<Button>(candidate);
        expectLikeADynamicCast<Unrelated>(candidate);
    }
}

TEST_F(ComponentQueryTest, DerivedAndExactQueriesKeepComponentOrder) {
    // Derived goes in first so that the two modes disagree: a Base query takes it as the first
    // match in component order, while an Exact one has to pass over it to the second component.
    Derived* derived = object.addComponent<Derived>();
    Base* base = object.addComponent<Base>();
    EXPECT_EQ(object.getComponent<Base>(), derived);
    EXPECT_EQ((object.getComponent<Base, Match::Exact>()), base);
    EXPECT_EQ(object.getComponents<Base>(), (std::vector<Base*>{derived, base}));
    EXPECT_EQ((object.getComponents<Base, Match::Exact>()), std::vector<Base*>{base});
    EXPECT_EQ((object.getComponent<Derived, Match::Exact>()), derived);
    derived->setEnabled(false);
    EXPECT_EQ(object.getEnabledComponent<Base>(), base);
}

TEST_F(ComponentQueryTest, InterfacesComeBackAsTheirOwnPart) {
    ScoredAfter* after = object.addComponent<ScoredAfter>();
    ScoredFirst* first = object.addComponent<ScoredFirst>();
    // Building the expected vector converts each pointer to its Scorer part, so the comparison
    // fails if a query hands back the address of the whole component instead.
    EXPECT_EQ(object.getComponents<Scorer>(), (std::vector<Scorer*>{after, first}));
    EXPECT_EQ(object.getComponent<Scorer>()->score(), 1);
    // Scorer is abstract, so no object can have exactly that class and an Exact query for an
    // interface finds nothing.
    EXPECT_EQ((object.getComponent<Scorer, Match::Exact>()), nullptr);
    // ScoredAfter derives from Component directly, so the Base found is the ScoredFirst. Asking
    // that component for its Scorers lists both on the object, and the last one scores 2.
    EXPECT_EQ(object.getComponentInChildren<Base>()->getComponents<Scorer>().back()->score(), 2);
}

TEST_F(ComponentQueryTest, MissesFindNothing) {
    object.addComponent<Base>();
    object.addComponent<TwoScores>();
    EXPECT_EQ(object.getComponent<Derived>(), nullptr);
    EXPECT_EQ(object.getComponent<Unrelated>(), nullptr);
    EXPECT_EQ(object.getComponent<Scorer>(), nullptr);  // ambiguous in TwoScores
    EXPECT_TRUE(object.getComponents<Handler>().empty());
    EXPECT_EQ(object.getComponentInParent<Button>(), nullptr);
}

TEST_F(ComponentQueryTest, ANewClassAfterTheFirstLookupGetsItsOwnAnswer) {
    Button* button = object.addComponent<Button>();
    EXPECT_EQ(object.getComponent<Handler>(), static_cast<Handler*>(button));
    EXPECT_EQ((object.getComponent<Button, Match::Exact>()), button);

    // The BigButton sits on its own child object, so the query there cannot be answered by the
    // Button. The match already worked out for Button must not be used for it, as matches are kept
    // per run-time class.
    GameObject& child = GameObject::create("Child", &object);
    BigButton* big = child.addComponent<BigButton>();
    EXPECT_EQ(child.getComponent<Handler>(), static_cast<Handler*>(big));
    EXPECT_EQ(child.getComponent<ClickHandler>(), static_cast<ClickHandler*>(big));
    EXPECT_EQ((child.getComponent<Button, Match::Exact>()), nullptr);
    EXPECT_EQ(object.getComponentsInChildren<Handler>(),
              (std::vector<Handler*>{static_cast<Handler*>(button), static_cast<Handler*>(big)}));
}

TEST_F(ComponentQueryTest, InParentSkipsObjectsInactiveInTheHierarchy) {
    // Object > A (inactive) > B > C (inactive) > D, each with a Base.
    std::vector<Base*> bases{object.addComponent<Base>()};
    GameObject* at = &object;
    for (const char* name : {"A", "B", "C", "D"}) {
        at = &GameObject::create(name, at);
        bases.push_back(at->addComponent<Base>());
    }
    // The bases are indexed by depth: 0 is Object, 1 is A, 2 is B, 3 is C and 4 is D. All objects
    // are still active at this point, so the search ends at D itself.
    GameObject& d = *at;
    EXPECT_EQ(d.getComponentInParent<Base>(), bases[4]);
    // Switching off C makes D inactive in the hierarchy too, though D's own flag is untouched. The
    // nearest object left is B, index 2; passing true accepts inactive objects and gives D again.
    d.parent()->setActive(false);
    EXPECT_EQ(d.getComponentInParent<Base>(), bases[2]);
    EXPECT_EQ(d.getComponentInParent<Base>(true), bases[4]);
    // With A off as well, B drops out and only Object, index 0, remains. Once Object is off too,
    // the plain query has nothing left to find.
    object.findDeep("A")->setActive(false);
    EXPECT_EQ(d.getComponentInParent<Base>(), bases[0]);
    object.setActive(false);
    EXPECT_EQ(d.getComponentInParent<Base>(), nullptr);
    EXPECT_EQ(d.getComponentInParent<Base>(true), bases[4]);
}

// Each N makes a distinct class with its own type_info, which gives the cache as many keys as a
// test wants.
template <int N>
struct Tag {};

// Derives the stored match from N so that mixed-up entries show: 4 gives {true, false, 4}, 9 gives
// {false, true, 9} and 6 gives {true, true, 6}. The offset alone already differs for each tag.
template <int... N>
void addTags(detail::TypeMatchCache& cache, std::integer_sequence<int, N...>) {
    (cache.add(typeid(Tag<N>), {N % 2 == 0, N % 3 == 0, N}), ...);
}

template <int... N>
void expectTags(const detail::TypeMatchCache& cache, std::integer_sequence<int, N...>) {
    auto expectOne = [&](const std::type_info& type, int n) {
        const detail::TypeMatch* match = cache.find(type);
        // A failed ASSERT returns from the lambda only, so the remaining tags are still checked.
        ASSERT_NE(match, nullptr) << n;
        EXPECT_EQ(match->derived, n % 2 == 0) << n;
        EXPECT_EQ(match->exact, n % 3 == 0) << n;
        EXPECT_EQ(match->offset, n) << n;
    };
    (expectOne(typeid(Tag<N>), N), ...);
}

TEST(TypeMatchCacheTest, KeepsEveryClassApartAsItGrows) {
    detail::TypeMatchCache cache;
    EXPECT_EQ(cache.find(typeid(Tag<0>)), nullptr);
    // Forty entries take the table from empty through 8, 16, 32 and 64 to 128 slots, as it is kept
    // at most half full. Entries added early are therefore moved several times before they are
    // looked up.
    addTags(cache, std::make_integer_sequence<int, 40>{});
    expectTags(cache, std::make_integer_sequence<int, 40>{});
    // A class that was never added has to end its probe at an empty slot, here in a filled table
    // rather than the empty one asked above.
    EXPECT_EQ(cache.find(typeid(Tag<40>)), nullptr);
}

}  // namespace
}  // namespace engine::test

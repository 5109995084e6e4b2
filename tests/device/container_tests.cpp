/*
 * Pins down how the two containers behave at their edges: bad indices, empty containers, absent or
 * null keys, and what counts as equal. The lenient calls return a default value or do nothing,
 * while the strict ones throw standard exceptions. Thing is an object compared through its
 * pointer, and joined flattens a vector of strings so that content and order fit in one
 * comparison.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "device/HashMap.h"
#include "device/Vector.h"

namespace {

struct Thing {
    int value = 0;
};

std::string joined(const Vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += s;
    return out;
}

TEST(VectorTest, OutOfRangeAccessIsForgiving) {
    Vector<std::string> v("cau hinh");
    v.addElement("A");
    v.addElement("B");
    // With two elements, -1 lies below the range, 2 is the first index past the end and 1000 is
    // far beyond. The content is checked after the write and the removal, so a clamped or wrapped
    // index would show up.
    for (int index : {-1, 2, 1000}) {
        EXPECT_EQ(v.elementAt(index), "") << index;
        v.setElementAt("X", index);
        v.removeElementAt(index);
        EXPECT_EQ(joined(v), "AB") << index;
    }
    Vector<std::shared_ptr<Thing>> things;
    EXPECT_EQ(things.elementAt(0), nullptr);
}

TEST(VectorTest, StrictOperationsThrow) {
    Vector<int> v;
    EXPECT_THROW(v.firstElement(), std::out_of_range);
    EXPECT_THROW(v.lastElement(), std::out_of_range);
    EXPECT_THROW(v.insertElementAt(1, 1), std::out_of_range);
    EXPECT_THROW(v.insertElementAt(1, -1), std::out_of_range);
    v.insertElementAt(5, 0);   // index == size appends
    v.insertElementAt(7, 1);
    // Index 1 is now inside the list, so 6 pushes 7 along and the order becomes 5, 6, 7.
    v.insertElementAt(6, 1);
    EXPECT_EQ(v.firstElement(), 5);
    EXPECT_EQ(v.elementAt(1), 6);
    EXPECT_EQ(v.lastElement(), 7);
    EXPECT_EQ(v.size(), 3);
    v.removeAllElements();
    EXPECT_EQ(v.size(), 0);
}

TEST(VectorTest, EqualityByValueForTextsAndByIdentityForObjects) {
    Vector<std::string> v;
    v.addElement("A");
    v.addElement("B");
    v.addElement("A");
    v.removeElement(std::string("A"));   // the first only
    EXPECT_EQ(joined(v), "BA");
    EXPECT_TRUE(v.contains(std::string(1, 'B')));
    v.removeElement("none");
    EXPECT_EQ(v.size(), 2);

    auto a = std::make_shared<Thing>();
    // Equal in value to a but at another address, so contains finds it only if it looks through
    // the pointers.
    auto twin = std::make_shared<Thing>();
    Vector<std::shared_ptr<Thing>> things;
    things.addElement(a);
    things.addElement(nullptr);   // nulls may be held
    EXPECT_TRUE(things.contains(a));
    EXPECT_FALSE(things.contains(twin));
    EXPECT_EQ(things.elementAt(1), nullptr);
}

TEST(HashMapTest, PutReplacesAndAbsentKeysAreHarmless) {
    HashMap<std::string, int> m;
    m.put("k", 1);
    m.put("k", 2);
    EXPECT_EQ(m.size(), 1);
    EXPECT_EQ(m.get("k"), 2);
    // An absent key reads as 0, the same as a stored 0; only containsKey tells the two apart.
    EXPECT_EQ(m.get("absent"), 0);
    EXPECT_FALSE(m.containsKey("absent"));
    m.remove("absent");
    EXPECT_EQ(m.size(), 1);
    m.remove(std::string("k"));
    EXPECT_EQ(m.size(), 0);
    m.put("a", 1);
    m.put("b", 2);
    int sum = 0;
    for (const auto& [key, value] : m.entries()) sum += value;
    EXPECT_EQ(sum, 3);
    m.clear();
    EXPECT_EQ(m.size(), 0);
}

TEST(HashMapTest, IntegerKeysOfOtherWidthsAreOtherKeys) {
    HashMap<int16_t, std::string> m;
    m.put(static_cast<int16_t>(5), "five");
    EXPECT_EQ(m.get(static_cast<int16_t>(5)), "five");
    // The literal is an int, so its width differs from the int16_t key and the lookup misses
    // although the numbers are equal.
    EXPECT_EQ(m.get(5), "");   // a 32-bit 5
    EXPECT_EQ(m.get(static_cast<int64_t>(5)), "");
    EXPECT_FALSE(m.containsKey(static_cast<int8_t>(5)));
    m.remove(5);
    EXPECT_EQ(m.size(), 1);
}

TEST(HashMapTest, ObjectKeysByIdentityAndNullKeysFail) {
    HashMap<std::shared_ptr<Thing>, int> m;
    auto a = std::make_shared<Thing>();
    m.put(a, 1);
    EXPECT_EQ(m.get(a), 1);
    EXPECT_FALSE(m.containsKey(std::make_shared<Thing>()));
    // A null key is refused when reading as well as when storing, unlike an absent one, which just
    // misses.
    EXPECT_THROW(m.put(nullptr, 2), std::invalid_argument);
    EXPECT_THROW(m.get(std::shared_ptr<Thing>()), std::invalid_argument);
    EXPECT_THROW(m.containsKey(nullptr), std::invalid_argument);
}

}  // namespace

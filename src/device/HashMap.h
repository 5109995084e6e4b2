#pragma once
// Key-value table; put replaces. Keys compare as T's equality: by value for texts and numbers,
// by identity for shared pointers. A key of another integer width than K is a different key,
// so it is never found (a 32-bit 5 is not the 16-bit key 5). A null key throws.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>

namespace hashmap_detail {
template <class T> struct IsPointerLike : std::is_pointer<T> {};
template <class T> struct IsPointerLike<std::shared_ptr<T>> : std::true_type {};

template <class K>
void checkKey(const K& key) {
    if constexpr (IsPointerLike<K>::value) {
        if (key == nullptr) throw std::invalid_argument("HashMap key must not be null");
    }
}

// True when Q can never equal a key of type K: an integer of a different type.
template <class K, class Q>
inline constexpr bool kOtherWidth = std::is_integral_v<std::decay_t<Q>> && std::is_integral_v<K> &&
                                    !std::is_same_v<std::decay_t<Q>, K>;
}  // namespace hashmap_detail

template <class K, class V, class Hash = std::hash<K>>
class HashMap {
public:
    using Table = std::unordered_map<K, V, Hash>;

    HashMap() = default;

    void put(const K& key, V value) {
        hashmap_detail::checkKey(key);
        table_.insert_or_assign(key, std::move(value));
    }

    template <class Q>
    V get(const Q& key) const {
        if constexpr (hashmap_detail::kOtherWidth<K, Q>) {
            return V{};
        } else {
            const K k(key);
            hashmap_detail::checkKey(k);
            auto it = table_.find(k);
            return it == table_.end() ? V{} : it->second;
        }
    }

    template <class Q>
    bool containsKey(const Q& key) const {
        if constexpr (hashmap_detail::kOtherWidth<K, Q>) {
            return false;
        } else {
            const K k(key);
            hashmap_detail::checkKey(k);
            return table_.count(k) != 0;
        }
    }

    template <class Q>
    void remove(const Q& key) {
        if constexpr (!hashmap_detail::kOtherWidth<K, Q>) {
            const K k(key);
            hashmap_detail::checkKey(k);
            table_.erase(k);
        }
    }

    void clear() { table_.clear(); }
    int32_t size() const { return static_cast<int32_t>(table_.size()); }

    // Walk of the entries in the table's own order; do not change the map while walking.
    const Table& entries() const { return table_; }

private:
    Table table_;
};

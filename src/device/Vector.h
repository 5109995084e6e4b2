#pragma once
// Growable list with forgiving edges: elementAt, setElementAt and removeElementAt out of range
// give an empty value or change nothing, because callers everywhere rely on that.
// insertElementAt outside 0..size and firstElement/lastElement on an empty vector throw.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

template <class T>
class Vector {
public:
    Vector() = default;
    explicit Vector(const std::string& /*name*/) {}

    int32_t size() const { return static_cast<int32_t>(items_.size()); }

    void addElement(T value) { items_.push_back(std::move(value)); }

    void insertElementAt(T value, int32_t index) {
        if (index < 0 || index > size()) throw std::out_of_range("Vector.insertElementAt index out of range");
        items_.insert(items_.begin() + index, std::move(value));
    }

    T elementAt(int32_t index) const {
        if (!inRange(index)) return T{};
        return items_[static_cast<size_t>(index)];
    }

    void setElementAt(T value, int32_t index) {
        if (inRange(index)) items_[static_cast<size_t>(index)] = std::move(value);
    }

    T firstElement() const {
        if (items_.empty()) throw std::out_of_range("Vector.firstElement on an empty vector");
        return items_.front();
    }

    T lastElement() const {
        if (items_.empty()) throw std::out_of_range("Vector.lastElement on an empty vector");
        return items_.back();
    }

    // Equality is T's own: by value for texts and numbers, by identity for shared pointers.
    bool contains(const T& value) const { return std::find(items_.begin(), items_.end(), value) != items_.end(); }

    void removeElement(const T& value) {
        auto it = std::find(items_.begin(), items_.end(), value);
        if (it != items_.end()) items_.erase(it);
    }

    void removeElementAt(int32_t index) {
        if (inRange(index)) items_.erase(items_.begin() + index);
    }

    void removeAllElements() { items_.clear(); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    bool inRange(int32_t index) const { return index >= 0 && index < size(); }

    std::vector<T> items_;
};

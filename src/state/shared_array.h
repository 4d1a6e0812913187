#pragma once
// A fixed-length number array held by reference: copying the handle shares the array, so a row,
// its builder and a working slot can hold the very same entries. A default handle holds no array
// ("absent"); it reads as empty and is written to the save file as an empty list.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class SharedArray {
public:
    SharedArray() = default;
    explicit SharedArray(std::vector<T> values) : values_(std::make_shared<std::vector<T>>(std::move(values))) {}
    SharedArray(std::initializer_list<T> values) : SharedArray(std::vector<T>(values)) {}

    // A new array of n zeros, shared with nobody.
    static SharedArray zeros(std::size_t n) { return SharedArray(std::vector<T>(n, T{})); }

    bool absent() const { return values_ == nullptr; }
    std::size_t size() const { return values_ ? values_->size() : 0; }
    bool empty() const { return size() == 0; }

    // Entries of an absent array do not exist; index only below size().
    T& operator[](std::size_t i) const { return (*values_)[i]; }
    const T* begin() const { return values_ ? values_->data() : nullptr; }
    const T* end() const { return values_ ? values_->data() + values_->size() : nullptr; }

    // The entries as a vector of their own (empty for an absent array).
    std::vector<T> toVector() const { return values_ ? *values_ : std::vector<T>{}; }
    // A new array with the same entries, shared with nobody.
    SharedArray copy() const { return absent() ? SharedArray() : SharedArray(*values_); }
    // Whether both handles hold the very same array object.
    bool sameArrayAs(const SharedArray& other) const { return values_ == other.values_; }

    // Equal entries; an absent array equals an empty one, as both read back the same.
    friend bool operator==(const SharedArray& a, const SharedArray& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }

private:
    std::shared_ptr<std::vector<T>> values_;
};

using IntArray = SharedArray<int>;
using LongArray = SharedArray<std::int64_t>;

#pragma once
// A lazy, filtered view of a list.
#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace GameLib {

// Every begin() walks the source again from the start, so changes to the list between enumerations are seen.
// Iteration goes by index, which stays valid when the list reallocates. The view refers to the list; the list must
// outlive it.
template <class T>
class FilteredList {
 public:
  using Condition = std::function<bool(const T&)>;

  FilteredList(const std::vector<T>& source, Condition condition)
      : source_(&source), condition_(std::move(condition)) {}

  class iterator {
   public:
    using iterator_concept = std::input_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using reference = const T&;

    iterator() = default;

    const T& operator*() const { return (*view_->source_)[index_]; }
    const T* operator->() const { return &**this; }
    iterator& operator++() {
      ++index_;
      SkipRejected();
      return *this;
    }
    void operator++(int) { ++*this; }

    friend bool operator==(const iterator& it, std::default_sentinel_t) { return it.AtEnd(); }

   private:
    friend class FilteredList;
    explicit iterator(const FilteredList* view) : view_(view) { SkipRejected(); }
    bool AtEnd() const { return index_ >= view_->source_->size(); }
    void SkipRejected() {
      const auto& source = *view_->source_;
      while (index_ < source.size() && !view_->condition_(source[index_])) ++index_;
    }

    const FilteredList* view_ = nullptr;
    std::size_t index_ = 0;
  };

  iterator begin() const { return iterator(this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  const std::vector<T>* source_;
  Condition condition_;
};

}  // namespace GameLib

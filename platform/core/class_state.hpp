#pragma once
// Class-wide state: the game's shared flags and values live in static members that
// register themselves here with their class-load value. Tests and the simulator call
// resetClassState() to start from a fresh process state, and snapshot them by
// "Class.field" name. Scene loads never reset them.
//
//   struct Playermuving { static inline engine::ClassWide<float> speedmuving{"Playermuving.speedmuving", 0.0f}; };
//
// A ClassWide<T> reads and writes like a T (conversion, assignment, compound operators).

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct ClassField {
  std::string name;                        // "Class.field"
  std::function<void()> reset;             // back to the class-load value
  std::function<nlohmann::json()> value;   // for snapshots
  // Writes a value of the field's own kind (bool, number, text); false for any other
  // kind of value, and for fields that hold objects or modes.
  std::function<bool(const nlohmann::json&)> assign;
};

// Registers a field; called by ClassWide's constructor at static initialisation.
void registerClassField(ClassField field);
// Every registered field, in registration order.
const std::vector<ClassField>& classFields();
void resetClassState();
// The field's current value, or null when no field has that name.
nlohmann::json classFieldValue(std::string_view name);
// The registered field of that name, or null.
const ClassField* findClassField(std::string_view name);

// Writes a JSON value into v when it is of v's kind; whole numbers only into integers.
template <class T>
bool assignValue(T& v, const nlohmann::json& from) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!from.is_boolean()) return false;
    v = from.get<bool>();
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    if (!from.is_number_integer()) return false;
    v = from.get<T>();
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!from.is_number()) return false;
    v = from.get<T>();
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!from.is_string()) return false;
    v = from.get<std::string>();
    return true;
  } else {
    return false;
  }
}

template <class T>
nlohmann::json describeValue(const T& v) {
  if constexpr (std::is_pointer_v<T>) {
    return v != nullptr;  // a singleton is either there or not
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(v);
  } else if constexpr (std::is_constructible_v<nlohmann::json, const T&>) {
    return v;
  } else {
    return nullptr;
  }
}

template <class T>
class ClassWide {
 public:
  ClassWide(const char* name, T initial) : value_(initial) {
    registerClassField({name, [this, initial] { value_ = initial; }, [this] { return describeValue(value_); },
                        [this](const nlohmann::json& v) { return assignValue(value_, v); }});
  }
  ClassWide(const ClassWide&) = delete;
  ClassWide& operator=(const ClassWide&) = delete;

  operator T&() { return value_; }
  operator const T&() const { return value_; }
  T& get() { return value_; }
  const T& get() const { return value_; }
  template <class U>
  ClassWide& operator=(U&& v) { value_ = std::forward<U>(v); return *this; }
  template <class U> ClassWide& operator+=(const U& v) { value_ += v; return *this; }
  template <class U> ClassWide& operator-=(const U& v) { value_ -= v; return *this; }
  template <class U> ClassWide& operator*=(const U& v) { value_ *= v; return *this; }
  template <class U> ClassWide& operator/=(const U& v) { value_ /= v; return *this; }
  T& operator++() { return ++value_; }
  T operator++(int) { return value_++; }
  T& operator--() { return --value_; }
  T operator--(int) { return value_--; }
  auto operator->() const requires std::is_pointer_v<T> { return value_; }

 private:
  T value_;
};

}  // namespace engine

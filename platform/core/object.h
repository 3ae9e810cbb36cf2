#pragma once

#include <string_view>

/// Describes one class of the WObject family. Its address identifies the class.
struct WClassInfo {
  const char* name;
  const WClassInfo* base;  ///< null for WObject itself
};

/// Base of objects that can be asked for their class by name. A subclass that wants a name of its
/// own overrides GetClassID; the other operations follow from it.
class __attribute__((visibility("default"))) WObject {
 public:
  static constexpr WClassInfo kClassInfo{"WObject", nullptr};

  virtual const char* GetClassNameA() const { return GetClassID()->name; }
  virtual const WClassInfo* GetClassID() const { return &kClassInfo; }

  /// Whether the object's class is the given one.
  virtual bool IsInstanceOf(const WClassInfo* id) const { return IsInstanceOf(id->name); }
  virtual bool IsInstanceOf(std::string_view name) const { return name == GetClassNameA(); }

  /// Whether the object's class is the given one or a descendant of it.
  virtual bool IsDerivedFrom(const WClassInfo* id) const { return IsDerivedFrom(id->name); }
  virtual bool IsDerivedFrom(std::string_view name) const {
    const WClassInfo* info = GetClassID();
    while (info != nullptr && name != info->name) info = info->base;
    return info != nullptr;
  }

  virtual ~WObject() = default;

  /// The object itself if it is of the named class, else null.
  virtual WObject* GetInterface(std::string_view name) {
    return IsDerivedFrom(name) ? this : nullptr;
  }
};

#pragma once
// What the field visitors carry while they walk a record: where they are in the file (for messages) and how
// object references are read, written and remapped.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace eng {

// Loading from JSON. Problems name the file and the path of the field inside it.
class FieldLoadContext {
 public:
  // "#id" or "#id:Type" to the object or component it names; throws std::runtime_error with the problem when it
  // names nothing (Resolve adds the file and the field's place).
  using Resolver = std::function<Ref<Object>(const std::string& refText)>;

  FieldLoadContext(std::string fileName, std::string path, Resolver resolver = {});

  const std::string& fileName() const { return fileName_; }
  const std::string& path() const { return path_; }
  bool canResolve() const { return static_cast<bool>(resolver_); }
  // Throws AssetError when this file kind has no references or the text names nothing.
  Ref<Object> Resolve(const std::string& refText) const;
  const Resolver& resolver() const { return resolver_; }

  // "file: path: problem"
  std::string Describe(std::string_view problem) const;
  [[noreturn]] void Fail(std::string_view problem) const;
  // For problems that leave a usable value behind (a saturated number, an ignored field).
  void LogError(std::string_view problem) const;

  // Extends the path for the duration of a nested load: ".name" or "[index]".
  class Scope {
   public:
    Scope(FieldLoadContext& context, std::string_view member);
    Scope(FieldLoadContext& context, std::size_t index);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    FieldLoadContext& context_;
    std::size_t previousLength_;
  };

 private:
  std::string fileName_;
  std::string path_;
  Resolver resolver_;
};

// Dumping to JSON. The namer gives the reference text of an object inside the dumped tree, or "" for one outside
// it (dumped as null).
class FieldDumpContext {
 public:
  using Namer = std::function<std::string(const Object*)>;
  explicit FieldDumpContext(Namer namer = {}) : namer_(std::move(namer)) {}
  std::string Name(const Object* object) const { return namer_ && object ? namer_(object) : std::string(); }
  const Namer& namer() const { return namer_; }

 private:
  Namer namer_;
};

// Cloning from another instance. The remap turns a reference to an object of the original tree into the
// corresponding object of the clone and returns any other reference unchanged.
class FieldCloneContext {
 public:
  using Remap = std::function<Ref<Object>(const Ref<Object>&)>;
  explicit FieldCloneContext(Remap remap = {}) : remap_(std::move(remap)) {}
  Ref<Object> Map(const Ref<Object>& ref) const { return remap_ ? remap_(ref) : ref; }
  const Remap& remap() const { return remap_; }

 private:
  Remap remap_;
};

}  // namespace eng

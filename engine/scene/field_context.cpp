/*
 * Turns problems met while loading a record into messages that carry the file name and field path.
 * Nested Scope objects extend one shared path and cut it back on exit, so Fail and LogError name
 * the right field only while its Scope is alive.
 */
#include "engine/scene/field_context.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/asset_error.h"

namespace eng {

FieldLoadContext::FieldLoadContext(std::string fileName, std::string path, Resolver resolver)
    : fileName_(std::move(fileName)), path_(std::move(path)), resolver_(std::move(resolver)) {}

Ref<Object> FieldLoadContext::Resolve(const std::string& refText) const {
  if (!resolver_) Fail(fmt::format("reference '{}' where this file kind has no objects to refer to", refText));
  try {
    return resolver_(refText);
  } catch (const AssetError&) {
    // Passed on unchanged, so a message that already has its file and path does not get them
    // twice.
    throw;
  } catch (const std::runtime_error& e) {
    Fail(e.what());  // the resolver names the problem; the field's place is added here
  }
}

std::string FieldLoadContext::Describe(std::string_view problem) const {
  if (path_.empty()) return fmt::format("{}: {}", fileName_, problem);
  return fmt::format("{}: {}: {}", fileName_, path_, problem);
}

void FieldLoadContext::Fail(std::string_view problem) const { throw AssetError(Describe(problem)); }

void FieldLoadContext::LogError(std::string_view problem) const { Log::Error(Describe(problem)); }

FieldLoadContext::Scope::Scope(FieldLoadContext& context, std::string_view member)
    : context_(context), previousLength_(context.path_.size()) {
  if (!context_.path_.empty()) context_.path_ += '.';
  context_.path_ += member;
}

FieldLoadContext::Scope::Scope(FieldLoadContext& context, std::size_t index)
    : context_(context), previousLength_(context.path_.size()) {
  context_.path_ += fmt::format("[{}]", index);
}

// Needs scopes to end in reverse order: "a" grows to "a.b", then "a.b[2]", and shrinks back to
// lengths 3 and 1.
FieldLoadContext::Scope::~Scope() { context_.path_.resize(previousLength_); }

}  // namespace eng

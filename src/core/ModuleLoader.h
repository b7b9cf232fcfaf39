#pragma once
#include <string>

#include "core/EngineException.h"
#include "core/Module.h"

// The registry's "Json" name of a module kind's file, or "" for the kinds made
// in code (Physics, TimerModule, Emitter) and unknown values.
std::string ModuleKindName(ModuleType kind);

// Reads one module of an object from its module file: the "ObjectFolder" path
// of the name followed by the "Json" path of the kind. The file decides the
// class. Returns a new module without owner, or none when the kind has no file,
// the file does not open or it holds no object. Code 36 for an empty name; a
// malformed file raises the serialiser's error (or the module's own), led by the path.
Module* LoadModule(const std::string& objectName, ModuleType kind);

// LoadModule of T's kind, kept only when the file holds a T (or a subclass):
// another class is deleted and gives none, like a missing file.
template <class T>
T* LoadModuleOf(const std::string& objectName) {
  Module* module = LoadModule(objectName, T::kType);
  if (T* typed = dynamic_cast<T*>(module)) return typed;
  delete module;
  return nullptr;
}

// The module file LoadModule reads for an object and a kind ("" for kinds made in code).
std::string ModuleFilePath(const std::string& objectName, ModuleType kind);
// Code 49 for a module an object cannot do without: the message, then the
// object and the module file, so a player can tell which file to mend.
EngineException MissingModule(const std::string& message, const std::string& objectName, ModuleType kind);
// LoadModuleOf for a module an object cannot do without: MissingModule with the
// given message when it is missing or of another class.
template <class T>
T* LoadRequiredModule(const std::string& objectName, const char* message) {
  T* module = LoadModuleOf<T>(objectName);
  if (!module) throw MissingModule(message, objectName, T::kType);
  return module;
}

/*
 * Turns whatever exception is being handled into a text and a file to blame, by rethrowing it and
 * letting the first matching handler pick the fields.
 */
#include "app/EscapedError.h"

#include <exception>
#include <filesystem>

#include "core/DataFileError.h"
#include "core/EngineException.h"
#include "core/FatalError.h"

EscapedError EscapedError::Current() {
  try {
    // With no exception being handled, a bare throw ends the program through std::terminate. The
    // std::exception handler must stay below filesystem_error, which derives from it, or the path
    // would be lost.
    throw;
  } catch (const FatalError& e) {
    return {e.what(), e.file_};
  } catch (const DataFileError& e) {
    return {e.what(), e.file_};
  } catch (const std::filesystem::filesystem_error& e) {
    return {e.what(), e.path1().string()};
  } catch (const EngineException& e) {
    return {e.message_, e.file_};
  } catch (const std::exception& e) {
    return {e.what(), ""};
  } catch (...) {
    return {"Unknown error", ""};
  }
}

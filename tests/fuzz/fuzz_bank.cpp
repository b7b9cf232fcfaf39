/*
 * Reads the fuzzer's bytes as a bank file into a new BankData each run.
 */
#include "FuzzReader.h"
#include "platform/audio/BankFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::ReadAsFile(data, size, "Fuzz.bank", [] {
    audio::BankData bank;
    audio::ReadBankFile("Fuzz.bank", bank);
  });
}

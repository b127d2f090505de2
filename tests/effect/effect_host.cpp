/*
 * Drives one effect the way a host does and keeps the host that answers it. The constructor
 * registers its own host for testHost(), calls the entry point, opens the effect and, given a
 * positive rate, sets the rate and resumes. Everything after that goes through the AEffect record,
 * single frames being blocks of length one. The destructor closes the effect while the host member
 * is still alive to answer it.
 */
#include "tests/effect/effect_host.h"

#include <utility>

#include "tests/support/effect_of.h"

extern "C" AEffect* VSTPluginMain(audioMasterCallback audioMaster);

namespace {
// Null before the first instance and once the newest one is gone, even if older ones live on, so
// testHost() needs the newest instance to be alive.
TestHost* latest = nullptr;
}  // namespace

TestHost& testHost() { return *latest; }

EffectInstance::EffectInstance(float sampleRate) {
  // Registered before the entry point runs, so calls back into the host during creation already
  // find this one.
  latest = &host;
  aeffect = VSTPluginMain(RecordingHost::callback);
  if (aeffect == nullptr) return;
  effect = effectOf(aeffect);
  open();
  if (sampleRate > 0.0f) {
    setSampleRate(sampleRate);
    resume();
  }
}

EffectInstance::~EffectInstance() {
  if (aeffect != nullptr) dispatch(effClose);
  // An older instance that dies first must leave the newer one's host registered.
  if (latest == &host) latest = nullptr;
}

VstIntPtr EffectInstance::dispatch(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                   float opt) {
  return aeffect->dispatcher(aeffect, opcode, index, value, ptr, opt);
}

void EffectInstance::setSwitches(float preCompression, float preFilter, float mono, float bypass) {
  setParameter(0, preCompression);
  setParameter(1, preFilter);
  setParameter(2, mono);
  setParameter(3, bypass);
}

std::vector<std::vector<double>> EffectInstance::process(const std::vector<double>& left,
                                                         const std::vector<double>& right) {
  // The record takes pointers to mutable samples, so it gets copies of the const arguments.
  std::vector<double> inL = left, inR = right;
  std::vector<std::vector<double>> out(2, std::vector<double>(left.size()));
  double* inputs[] = {inL.data(), inR.data()};
  double* outputs[] = {out[0].data(), out[1].data()};
  aeffect->processDoubleReplacing(aeffect, inputs, outputs, static_cast<VstInt32>(left.size()));
  return out;
}

std::vector<std::vector<float>> EffectInstance::processFloat(const std::vector<float>& left,
                                                             const std::vector<float>& right) {
  std::vector<float> inL = left, inR = right;
  std::vector<std::vector<float>> out(2, std::vector<float>(left.size()));
  float* inputs[] = {inL.data(), inR.data()};
  float* outputs[] = {out[0].data(), out[1].data()};
  aeffect->processReplacing(aeffect, inputs, outputs, static_cast<VstInt32>(left.size()));
  return out;
}

std::pair<double, double> EffectInstance::frame(double left, double right) {
  const auto out = process({left}, {right});
  return {out[0][0], out[1][0]};
}

std::vector<double> constant(double c, std::size_t n) { return std::vector<double>(n, c); }

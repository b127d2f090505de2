// A module that loads but has no plug-in entry point, for the host's refusal.
extern "C" int pqNotAPlugin() { return 0; }

#pragma once

/// Marks a class template whose static data the app and the delivered module must share. The dynamic linker then
/// binds both to one copy, even when the module is built with its symbols hidden.
#define ONE_PER_PROCESS __attribute__((visibility("default")))

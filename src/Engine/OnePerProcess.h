#pragma once

/// Marks a class with inline static data that the app and the delivered module must share. The dynamic linker then
/// binds both to one copy, even when the module is built with its symbols hidden. For the data of a class template,
/// the template and its argument both need the mark.
#define ONE_PER_PROCESS __attribute__((visibility("default")))

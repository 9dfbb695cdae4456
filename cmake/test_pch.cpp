// The object that carries the test binaries' shared precompiled header (cmake/test_helpers.cmake).

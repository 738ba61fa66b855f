// The source that makes the test targets' shared precompiled header
// (tests/CMakeLists.txt); it has nothing of its own.

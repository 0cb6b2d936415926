// Read by moc only. moc's preprocessor loses libstdc++'s namespace macros when it follows
// QCoro into <concepts> and stops with a parse error; these empty forms let it read on.
#define _GLIBCXX_VISIBILITY(V)
#define _GLIBCXX_BEGIN_NAMESPACE_VERSION
#define _GLIBCXX_END_NAMESPACE_VERSION

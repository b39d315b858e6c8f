#include "shell/progress.h"
#include "support/memory_services.h"

/// Any store gives a level that exists, and reads back as it was saved.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace vorpla;
    MemoryFile file({data, size});
    Store store(file);
    const int lvl = Progress(store).lvl();
    store.close();
    const Store again(file);
    if (lvl < 1 || lvl > endlvl || again.sohigh != store.sohigh || again.musicon != store.musicon)
        std::abort();
    return 0;
}

#pragma once

#include <map>
#include <memory>
#include <string>

#include "server/web/http.h"
#include "server/worker_pool.h"

namespace server {

/// Serves the files below one folder, and nothing that lies or links outside it or whose name, or the name of a folder
/// on its way, starts with a dot, even where a link leads there.
/// A client that takes gzip gets a file's .gz sibling, or else the file compressed here. Each file is held in memory
/// once, until it changes on disk.
class StaticFiles {
public:
    /// Throws when the folder does not exist.
    explicit StaticFiles(const std::string& folder);

    void Serve(HttpRequest request, HttpResponder respond);

private:
    struct Cached {
        std::string version;
        std::shared_ptr<const std::string> bytes;
    };

    HttpResponse Answer(const HttpRequest& request);
    const Cached& Load(const std::string& file, bool compress);

    const std::string root_;
    std::map<std::pair<std::string, bool>, Cached> cache_;  ///< Used by the reader's thread only.
    WorkerPool reader_;
};

}  // namespace server

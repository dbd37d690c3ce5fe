/*
 * Answers GET requests with files from disk, cached in memory. Serve runs on the caller's thread
 * and only queues a job; the pool's single thread runs Answer, which maps the path to a real file
 * through Resolve, picks plain or gzip bytes and gets them from Load. Because no other thread
 * touches the cache, it needs no lock. An exception thrown while a file is looked up or read
 * becomes a 500 in Serve's job.
 */
#include "server/web/static_files.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <zlib.h>

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxWaitingRequests = 1024;

struct FileType {
    std::string_view extension;
    const char* mediaType;
    bool compressible;
};

FileType TypeOf(const fs::path& file) {
    static constexpr FileType kTypes[] = {
        {".html", "text/html; charset=utf-8", true},
        {".js", "text/javascript; charset=utf-8", true},
        {".css", "text/css; charset=utf-8", true},
        {".txt", "text/plain; charset=utf-8", true},
        {".json", "application/json", true},
        {".webmanifest", "application/manifest+json", true},
        {".wasm", "application/wasm", true},
        {".svg", "image/svg+xml", true},
        {".ico", "image/x-icon", true},
        {".png", "image/png", false},
        {".jpg", "image/jpeg", false},
        {".gz", "application/gzip", false},
    };
    for (const FileType& type : kTypes) {
        if (file.extension() == type.extension) return type;
    }
    // A file of unknown type is sent as plain bytes, yet still compressed for clients that take
    // gzip.
    return {"", "application/octet-stream", true};
}

bool IsHidden(std::string_view path) {
    // The first test is for paths relative to the root, which have no leading slash; the second
    // also catches "/..", so a request cannot climb out by name.
    return path.starts_with('.') || path.find("/.") != std::string_view::npos;
}

/// The file's real path, or an empty one when it is no plain file below the root. A link may give a hidden file a
/// plain name, so the path it resolves to must hold no hidden name either.
fs::path Resolve(const std::string& root, const std::string& requested) {
    if (!requested.starts_with('/') || IsHidden(requested)) return {};
    std::error_code error;
    fs::path file = fs::canonical(root + requested, error);
    // The root ends in a slash, so for /srv/web/ a link to /srv/web-old/a.txt fails the prefix
    // test.
    if (error || !file.native().starts_with(root) || IsHidden(file.native().substr(root.size()))) return {};
    return fs::is_regular_file(file, error) ? file : fs::path();
}

std::string ReadFile(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return bytes;
}

std::string Gzip(std::string bytes) {
    constexpr int kGzipFraming = 16;
    constexpr int kMemoryLevel = 8;
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + kGzipFraming, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> release(&stream, deflateEnd);
    // deflateBound gives the worst-case size, so one deflate call with Z_FINISH can write
    // everything; the unused tail is cut off at the end.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("cannot compress");
    return packed.substr(0, stream.total_out);
}

std::string RootOf(const std::string& folder) {
    if (!fs::is_directory(folder)) throw std::runtime_error("no such folder: " + folder);
    // Appending an empty name adds the trailing slash that Resolve's prefix test relies on.
    return fs::canonical(folder) / "";
}

}  // namespace

StaticFiles::StaticFiles(const std::string& folder) : root_(RootOf(folder)), reader_(1, kMaxWaitingRequests) {}

void StaticFiles::Serve(HttpRequest request, HttpResponder respond) {
    if (request.method != HttpRequest::Method::Get) return respond(HttpResponse::Text(405, "Method not allowed"));
    // The job gets a copy of respond, since the original is still needed when the queue is full
    // and the job is dropped.
    const bool accepted = reader_.Submit([this, request = std::move(request), respond] {
        try {
            respond(Answer(request));
        } catch (const std::exception&) {
            respond(HttpResponse::Text(500, "The file cannot be read"));
        }
    });
    if (!accepted) respond(HttpResponse::Text(503, "The server is busy"));
}

HttpResponse StaticFiles::Answer(const HttpRequest& request) {
    const std::string name = request.path.ends_with('/') ? request.path + "index.html" : request.path;
    const fs::path file = Resolve(root_, name);
    if (file.empty()) return HttpResponse::Text(404, "Not found");

    const FileType type = TypeOf(name);
    const bool gzip = request.acceptsGzip && type.compressible;
    const fs::path sibling = gzip ? Resolve(root_, name + ".gz") : fs::path();
    // A .gz older than its file may hold outdated content, so it is passed over and the file is
    // compressed here.
    const bool precompressed = !sibling.empty() && fs::last_write_time(sibling) >= fs::last_write_time(file);
    const Cached& cached = precompressed ? Load(sibling, false) : Load(file, gzip);

    // Browsers keep the files but ask each time whether they changed, so a new build is never mixed with an old one.
    HttpResponse response{.headers = {{"Content-Type", type.mediaType},
                                      {"Cache-Control", "no-cache"},
                                      {"ETag", cached.version},
                                      {"Vary", "Accept-Encoding"}}};
    if (request.ifNoneMatch == cached.version) {
        response.status = 304;
        return response;
    }
    if (gzip) response.headers.emplace_back("Content-Encoding", "gzip");
    response.body = cached.bytes;
    return response;
}

const StaticFiles::Cached& StaticFiles::Load(const std::string& file, bool compress) {
    const auto modified = static_cast<std::uint64_t>(fs::last_write_time(file).time_since_epoch().count());
    // The tag changes with the time, the size or the encoding: time 255 and 4096 bytes give
    // "ff-1000", and "ff-1000-gz" when compressed.
    const std::string version = fmt::format("\"{:x}-{:x}{}\"", modified, fs::file_size(file), compress ? "-gz" : "");
    Cached& cached = cache_[{file, compress}];
    if (cached.version != version) {
        // If reading or compressing throws, the entry keeps its old version, so the next request
        // tries again. Responses still being sent hold the replaced bytes through their own
        // shared_ptr.
        cached = {version, std::make_shared<const std::string>(compress ? Gzip(ReadFile(file)) : ReadFile(file))};
    }
    return cached;
}

}  // namespace server

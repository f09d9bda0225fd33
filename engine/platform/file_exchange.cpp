#include "engine/platform/file_exchange.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {
// Where the page puts the picked file; one at a time, the next pick replaces it.
constexpr const char* PICKED_PATH = "/tmp/picked-progress.json";
}  // namespace

bool FileExchange::InBrowser() {
  return true;
}

bool FileExchange::OfferDownload(const std::string& name, const std::string& text) {
  const int kind = name.ends_with(".csv") ? 1 : name.ends_with(".html") ? 2 : 0;
  // A link to a blob of the text, clicked once and let go.
  return EM_ASM_INT(
             {
               try {
                 var blob = new Blob([UTF8ToString($1)], {
                   type:
                     [ 'application/json', 'text/csv;charset=utf-8', 'text/html;charset=utf-8' ][$2]
                 });
                 var link = document.createElement('a');
                 link.href = URL.createObjectURL(blob);
                 link.download = UTF8ToString($0);
                 document.body.appendChild(link);
                 link.click();
                 document.body.removeChild(link);
                 setTimeout(
                     function() { URL.revokeObjectURL(link.href); }, 10000);
                 return 1;
               } catch (error) {
                 console.error('Glacium: cannot offer the download: ' + error);
                 return 0;
               }
             },
             name.c_str(), text.c_str(), kind) != 0;
}

void FileExchange::PickFile() {
  // The game checks the picked file as it would any other; the page reads no more of it than
  // a settings file may hold.
  EM_ASM(
      {
        var path = UTF8ToString($0);
        var input = document.createElement('input');
        input.type = 'file';
        input.accept = '.json,application/json';
        input.onchange = function() {
          var picked = input.files && input.files[0];
          if (!picked) return;
          // One byte past the limit is enough for the game to refuse a larger file by name.
          picked.slice(0, $1 + 1).arrayBuffer().then(function(buffer) {
            FS.writeFile(path, new Uint8Array(buffer));
            Module.glaciumFilePicked = true;
          });
        };
        input.click();
      },
      PICKED_PATH, 1 << 20);
}

std::optional<std::string> FileExchange::TakePicked() {
  int picked = EM_ASM_INT({
    var picked = Module.glaciumFilePicked;
    Module.glaciumFilePicked = false;
    return picked ? 1 : 0;
  });
  if (!picked) return std::nullopt;
  return std::string(PICKED_PATH);
}

#else

bool FileExchange::InBrowser() {
  return false;
}

bool FileExchange::OfferDownload(const std::string&, const std::string&) {
  return false;
}

void FileExchange::PickFile() {}

std::optional<std::string> FileExchange::TakePicked() {
  return std::nullopt;
}

#endif

}  // namespace engine

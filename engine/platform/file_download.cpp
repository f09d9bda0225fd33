/*
 * Hands text to the player as a browser download; in other builds both calls just answer false.
 */
#include "engine/platform/file_download.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

bool FileDownload::Offered() {
#ifdef __EMSCRIPTEN__
  return true;
#else
  return false;
#endif
}

bool FileDownload::Offer(const std::string& name, const std::string& text) {
#ifdef __EMSCRIPTEN__
  // A link to a blob of the text, clicked once and let go.
  return EM_ASM_INT(
             {
               try {
                 // `UTF8ToString` stops at the first NUL, so this carries text, not binary data.
                 var blob = new Blob([UTF8ToString($1)], {
                   type:
                     'text/csv;charset=utf-8'
                 });
                 var link = document.createElement('a');
                 link.href = URL.createObjectURL(blob);
                 link.download = UTF8ToString($0);
                 document.body.appendChild(link);
                 link.click();
                 document.body.removeChild(link);
                 // The click only starts the download, so the URL stays valid for another second
                 // while the browser fetches the blob.
                 setTimeout(
                     function() { URL.revokeObjectURL(link.href); }, 1000);
                 // Means that no step threw, not that the file was saved.
                 return 1;
               } catch (error) {
                 console.error('Glacium: cannot offer the download: ' + error);
                 return 0;
               }
             },
             name.c_str(), text.c_str()) != 0;
#else
  (void)name;
  (void)text;
  return false;
#endif
}

}  // namespace engine

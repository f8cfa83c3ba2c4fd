/* The interface between the desktop host and the application library, in plain C so that
 * either side builds on its own and a mismatch is caught by the version number.
 *
 * The host loads the library from its "data" folder, checks tallyvane_app_interface_version,
 * hands over the native halves of the protected store and of the URL opener, lets the library
 * start loading its interface into the QML engine with tallyvane_app_preload, builds the view on
 * that engine, then calls tallyvane_app_main once and shows the view when the library reports
 * its interface in place. All on the interface thread, after the Qt GUI application exists;
 * every callback below is made on that thread, from the host's event loop or during the call
 * that starts it. */
#ifndef TALLYVANE_APP_INTERFACE_H
#define TALLYVANE_APP_INTERFACE_H

#ifdef __cplusplus
extern "C" {
#endif

#define TALLYVANE_APP_INTERFACE_VERSION 4

#if defined(_WIN32)
#define TALLYVANE_APP_EXPORT __declspec(dllexport)
#else
#define TALLYVANE_APP_EXPORT __attribute__((visibility("default")))
#endif

/* Completion of a read: the value as UTF-8, or null when the key is absent or the store cannot
 * be read. The text is valid only during the call. */
typedef void (*TallyvaneReadDone)(void* context, const char* value);
/* Completion of a write: non-zero when the value was written. */
typedef void (*TallyvaneWriteDone)(void* context, int written);

/* The per-user protected key-value store. Each operation calls its completion exactly once,
 * at once or later, with the context it was given. */
typedef struct TallyvaneProtectedStore {
    void* self;
    void (*read)(void* self, const char* key, TallyvaneReadDone done, void* context);
    void (*write)(void* self, const char* key, const char* value, TallyvaneWriteDone done, void* context);
} TallyvaneProtectedStore;

/* Opens a web address in the user's default browser; the outcome is not reported. */
typedef struct TallyvaneUrlOpener {
    void* self;
    void (*open)(void* self, const char* url);
} TallyvaneUrlOpener;

/* The end of the start: non-zero when the interface is in the view, zero when it could not be
 * built (the view is then left empty). */
typedef void (*TallyvaneStartDone)(void* context, int started);

typedef struct TallyvaneStartInfo {
    int interfaceVersion;         /* TALLYVANE_APP_INTERFACE_VERSION */
    void* view;                   /* the host's QQuickView, hidden, built on the preloaded engine; the
                                     library puts its interface in it */
    const char* dataFolder;       /* absolute path (UTF-8) of the "data" folder; the assets are in its "assets" */
    int argumentCount;            /* the command-line arguments without the program name, UTF-8; */
    const char* const* arguments; /* passed on as the engine does, not read by the library */
    TallyvaneStartDone done;      /* called once, with doneContext */
    void* doneContext;
} TallyvaneStartInfo;

/* The functions the application library exports, by these names. */
TALLYVANE_APP_EXPORT int tallyvane_app_interface_version(void);
/* Both tables are copied; the functions and objects they point to must live as long as the
 * process. Without a store the language choice is not saved; without an opener nothing opens. */
TALLYVANE_APP_EXPORT void tallyvane_register_protected_store(const TallyvaneProtectedStore* store);
TALLYVANE_APP_EXPORT void tallyvane_register_url_opener(const TallyvaneUrlOpener* opener);
/* Starts reading the interface into `engine` (the host's QQmlEngine, on which the view will be
 * built) on the engine's loading thread, registering the fonts of `dataFolder` (as in TallyvaneStartInfo) on a worker
 * thread, and reading the saved language from the protected store registered before, and returns, so that all three
 * overlap the building of the view, whose graphics set-up takes a while. Called at most once, before
 * tallyvane_app_main; the library does there whatever is still missing. */
TALLYVANE_APP_EXPORT void tallyvane_app_preload(void* engine, const char* dataFolder);
/* Binds the services and starts loading the saved or the system's language; once the store has
 * answered (at once or later), creates the controller, puts the interface into the view and
 * calls info->done. Returns 0 when the start has begun, and info->done then follows exactly
 * once; non-zero, without a call of info->done, when the start info is unusable. Called once;
 * does not show the view. */
TALLYVANE_APP_EXPORT int tallyvane_app_main(const TallyvaneStartInfo* info);

typedef int (*TallyvaneInterfaceVersionFunction)(void);
typedef void (*TallyvaneRegisterProtectedStoreFunction)(const TallyvaneProtectedStore*);
typedef void (*TallyvaneRegisterUrlOpenerFunction)(const TallyvaneUrlOpener*);
typedef void (*TallyvaneAppPreloadFunction)(void*, const char*);
typedef int (*TallyvaneAppMainFunction)(const TallyvaneStartInfo*);

#ifdef __cplusplus
}
#endif

#endif /* TALLYVANE_APP_INTERFACE_H */

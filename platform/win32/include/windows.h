// The process-wide system layer: the part of the Windows API that the host and
// the plug-ins use, implemented over Qt on this platform (libkvwin32.so).
#ifndef KV_WIN32_WINDOWS_H
#define KV_WIN32_WINDOWS_H

#include <stddef.h>
#include <stdint.h>

#if defined(KV_WIN32_BUILD)
// Keeps the functions exported even when the library is built with hidden symbols; users of the
// header get an empty macro.
#define WINUSERAPI __attribute__((visibility("default")))
#else
#define WINUSERAPI
#endif

#ifndef WINAPI
#define WINAPI
#endif
#ifndef CALLBACK
#define CALLBACK
#endif
#ifndef APIENTRY
#define APIENTRY
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
// Fixed at 32 bits, as is LONG, because a plain long is 64 bits wide on 64-bit Linux and would
// change the layout of the structures below.
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef unsigned int UINT;
typedef uintptr_t UINT_PTR;
typedef intptr_t INT_PTR;
typedef uintptr_t ULONG_PTR;
typedef intptr_t LONG_PTR;
// Message parameters are as wide as a pointer, so they can carry one: the hook code passes a MSG *
// as an LPARAM. Storing one in a DWORD or LONG would cut it in half on a 64-bit system.
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef char CHAR;
typedef char *LPSTR;
typedef const char *LPCSTR;
typedef void *LPVOID;
typedef void *HANDLE;
typedef DWORD *LPDWORD;
typedef BYTE *LPBYTE;
typedef DWORD REGSAM;

// Each handle points to its own undefined struct, so the compiler rejects an HKEY where an HWND is
// wanted. HANDLE is a plain void * and gives no such check.
typedef struct HWND__ *HWND;
typedef struct HKEY__ *HKEY;
typedef struct HINSTANCE__ *HINSTANCE;
typedef HINSTANCE HMODULE;
typedef struct HHOOK__ *HHOOK;
typedef HKEY *PHKEY;

// Only a carrier type: cast it to the function's real signature, such as LPFN_ISWOW64PROCESS,
// before calling.
typedef INT_PTR (*FARPROC)(void);
typedef LRESULT (*HOOKPROC)(int code, WPARAM wParam, LPARAM lParam);
typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
// Counts the terminating null, so a path has at most 259 characters.
#define MAX_PATH 260

typedef struct tagPOINT
{
    LONG x;
    LONG y;
} POINT;

// right and bottom lie just outside the rectangle: left 10 and right 110 make a width of 100.
typedef struct tagRECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT, *LPRECT;

typedef struct tagMSG
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
} MSG, *LPMSG;

// One 64-bit number in two halves; shift the high half left by 32 and add the low half before
// comparing or subtracting times.
typedef struct _FILETIME
{
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
} FILETIME, *PFILETIME;

// ---------------------------------------------------------------- errors
#define ERROR_SUCCESS 0L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_MORE_DATA 234L
// The normal end of an enumeration, not a failure.
#define ERROR_NO_MORE_ITEMS 259L

// ---------------------------------------------------------------- message boxes
#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_ICONHAND 0x00000010L
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONASTERISK 0x00000040L
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_APPLMODAL 0x00000000L
#define MB_SYSTEMMODAL 0x00001000L
#define MB_TASKMODAL 0x00002000L
// The button sets and icons are numbers within a field, not single bits: MB_ICONEXCLAMATION has
// the bits of both MB_ICONHAND and MB_ICONQUESTION. Mask first, then compare: 0x34 gives type 0x4,
// MB_YESNO, and icon 0x30, MB_ICONEXCLAMATION.
#define MB_ICONMASK 0x000000F0L
#define MB_TYPEMASK 0x0000000FL
#define MB_MODEMASK 0x00003000L

// Answers of MessageBoxA. Compare with the exact id, since IDNO and IDCANCEL are nonzero too.
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

WINUSERAPI int MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType);

// ---------------------------------------------------------------- registry
#define HKEY_CLASSES_ROOT ((HKEY)(ULONG_PTR)0x80000000u)
// The roots are fixed numbers dressed as handles and must not be dereferenced.
#define HKEY_CURRENT_USER ((HKEY)(ULONG_PTR)0x80000001u)
#define HKEY_LOCAL_MACHINE ((HKEY)(ULONG_PTR)0x80000002u)

#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_CREATE_SUB_KEY 0x0004
#define KEY_ENUMERATE_SUB_KEYS 0x0008
// Picks the 64-bit or 32-bit registry view. Neither KEY_READ nor KEY_ALL_ACCESS contains these two
// bits, so a caller who wants a certain view adds one of them.
#define KEY_WOW64_64KEY 0x0100
#define KEY_WOW64_32KEY 0x0200
#define KEY_READ 0x20019
#define KEY_ALL_ACCESS 0xF003F

#define REG_NONE 0
#define REG_SZ 1
#define REG_DWORD 4

// The registry functions return an error code, so zero means success, the reverse of the BOOL
// functions. A key opened or created here must be given to RegCloseKey.
WINUSERAPI LONG RegOpenKeyExA(
    HKEY hKey, LPCSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, PHKEY phkResult);
WINUSERAPI LONG RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD Reserved, LPSTR lpClass,
    DWORD dwOptions, REGSAM samDesired, void *lpSecurityAttributes, PHKEY phkResult,
    LPDWORD lpdwDisposition);
// lpcchName goes in as the buffer's size and comes back as the name's length without the null, so
// set it again before each call in a loop.
WINUSERAPI LONG RegEnumKeyExA(HKEY hKey, DWORD dwIndex, LPSTR lpName, LPDWORD lpcchName,
    LPDWORD lpReserved, LPSTR lpClass, LPDWORD lpcchClass, PFILETIME lpftLastWriteTime);
WINUSERAPI LONG RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType,
    LPBYTE lpData, LPDWORD lpcbData);
// cbData is in bytes and includes the null of a REG_SZ: "abc" takes 4.
WINUSERAPI LONG RegSetValueExA(
    HKEY hKey, LPCSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE *lpData, DWORD cbData);
WINUSERAPI LONG RegDeleteTreeA(HKEY hKey, LPCSTR lpSubKey);
WINUSERAPI LONG RegCloseKey(HKEY hKey);

// ---------------------------------------------------------------- shell folders
#define CSIDL_PERSONAL 0x0005
#define CSIDL_PROGRAM_FILES 0x0026

// lpszPath must have room for MAX_PATH characters; no size is passed to check against.
WINUSERAPI BOOL SHGetSpecialFolderPathA(HWND hwndOwner, LPSTR lpszPath, int csidl, BOOL fCreate);

// ---------------------------------------------------------------- modules, processes, threads
WINUSERAPI HMODULE GetModuleHandleA(LPCSTR lpModuleName);
// Null when the function is absent, a case the tests can produce for IsWow64Process, so check
// before calling.
WINUSERAPI FARPROC GetProcAddress(HMODULE hModule, LPCSTR lpProcName);
WINUSERAPI HANDLE GetCurrentProcess(void);
WINUSERAPI DWORD GetCurrentThreadId(void);
typedef BOOL (*LPFN_ISWOW64PROCESS)(HANDLE hProcess, BOOL *Wow64Process);

// ---------------------------------------------------------------- windows and messages
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_SHOWWINDOW 0x0018
#define WM_NCDESTROY 0x0082
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_SIZING 0x0214
#define WM_MOVING 0x0216
#define WM_ENTERSIZEMOVE 0x0231
#define WM_EXITSIZEMOVE 0x0232
#define WM_USER 0x0400
#define WM_APP 0x8000

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5

// The NO flags switch a part off: with SWP_NOSIZE the cx and cy arguments are ignored, with
// SWP_NOMOVE X and Y are.
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOACTIVATE 0x0010
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOSENDCHANGING 0x0400

#define WH_GETMESSAGE 3
#define HC_ACTION 0
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

// Posting queues the message and returns at once, so anything its parameters point to must live
// until it is handled. SendMessageA returns only with the window procedure's result.
WINUSERAPI BOOL PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
WINUSERAPI LRESULT SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
WINUSERAPI LRESULT DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// Thread id 0 hooks every thread, and hmod is not used. Null comes back when lpfn is null;
// otherwise keep the handle, as UnhookWindowsHookEx needs it.
WINUSERAPI HHOOK SetWindowsHookExA(int idHook, HOOKPROC lpfn, HINSTANCE hmod, DWORD dwThreadId);
WINUSERAPI LRESULT CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam);
WINUSERAPI BOOL UnhookWindowsHookEx(HHOOK hhk);

WINUSERAPI BOOL IsWindow(HWND hWnd);
WINUSERAPI BOOL IsWindowVisible(HWND hWnd);
WINUSERAPI BOOL IsWindowEnabled(HWND hWnd);
WINUSERAPI BOOL GetWindowRect(HWND hWnd, LPRECT lpRect);
WINUSERAPI BOOL GetClientRect(HWND hWnd, LPRECT lpRect);
WINUSERAPI BOOL InvalidateRect(HWND hWnd, const RECT *lpRect, BOOL bErase);
WINUSERAPI BOOL ShowWindow(HWND hWnd, int nCmdShow);
WINUSERAPI HWND SetFocus(HWND hWnd);
WINUSERAPI HWND GetFocus(void);
WINUSERAPI BOOL SetWindowPos(
    HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags);
WINUSERAPI BOOL MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint);
WINUSERAPI BOOL DestroyWindow(HWND hWnd);
WINUSERAPI BOOL EnableWindow(HWND hWnd, BOOL bEnable);
WINUSERAPI HWND GetParent(HWND hWnd);
WINUSERAPI BOOL SetWindowTextA(HWND hWnd, LPCSTR lpString);
WINUSERAPI int GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount);
WINUSERAPI BOOL IsChild(HWND hWndParent, HWND hWnd);
// TRUE means the message has been dealt with and must not be dispatched again.
WINUSERAPI BOOL IsDialogMessageA(HWND hDlg, LPMSG lpMsg);
WINUSERAPI HWND GetDlgItem(HWND hDlg, int nIDDlgItem);
WINUSERAPI int GetDlgCtrlID(HWND hWnd);
// The value is 32 bits wide and cannot hold a pointer on a 64-bit system; KvSetWindowUserData
// takes one.
WINUSERAPI LONG GetWindowLongA(HWND hWnd, int nIndex);
WINUSERAPI LONG SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong);

#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWL_ID (-12)

#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
// Contains the WS_BORDER bit, so test for a caption with (style & WS_CAPTION) == WS_CAPTION; a
// window with only a border passes a plain nonzero test.
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_TOOLWINDOW 0x00000080L
#define DS_MODALFRAME 0x80L
#define DS_SETFONT 0x40L
#define DS_FIXEDSYS 0x0008L
#define DS_CENTER 0x0800L
#define BS_PUSHBUTTON 0x00000000L
#define BS_DEFPUSHBUTTON 0x00000001L
// The low style bits are a number whose meaning depends on the kind of control: 1 is
// BS_DEFPUSHBUTTON on a button and SS_CENTER on a static text, and 7 here includes that bit
// without being a default button.
#define BS_GROUPBOX 0x00000007L
#define SS_LEFT 0x00000000L
#define SS_CENTER 0x00000001L

#define SC_CLOSE 0xF060
#define SIZE_RESTORED 0
#define WMSZ_BOTTOMRIGHT 8

// This range takes in the key messages above, from WM_KEYDOWN to WM_SYSKEYUP, so one comparison
// pair filters them.
#define WM_KEYFIRST 0x0100
#define WM_KEYLAST 0x0109

#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
// The function keys follow one another: F5 is VK_F1 + 4, or 0x74.
#define VK_F1 0x70

// The result is unsigned. A coordinate of -5 packed into a word reads back as 65531, so cast to a
// signed 16-bit type where negatives can occur.
#define LOWORD(l) ((WORD)(((ULONG_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((ULONG_PTR)(l)) >> 16) & 0xffff))
// Puts a in the low half and b in the high half: 0x1234 and 0x5678 give 0x56781234. b is widened
// to DWORD before the shift, as a promoted int would overflow from 0x8000 on.
#define MAKELONG(a, b)                                                                             \
    ((LONG)(((WORD)(((ULONG_PTR)(a)) & 0xffff))                                                    \
        | ((DWORD)((WORD)(((ULONG_PTR)(b)) & 0xffff))) << 16))
// Passing through DWORD stops sign extension: a high word of 0x8000 gives 0x80000000, with the
// upper half of a 64-bit LPARAM zero.
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))

// ---------------------------------------------------------------- synthetic input
#define INPUT_MOUSE 0
#define INPUT_KEYBOARD 1
#define INPUT_HARDWARE 2
#define KEYEVENTF_EXTENDEDKEY 0x0001
// Without this flag the event is a press, so a full keystroke takes two INPUT entries.
#define KEYEVENTF_KEYUP 0x0002

typedef struct tagKEYBDINPUT
{
    WORD wVk;
    WORD wScan;
    DWORD dwFlags;
    DWORD time;
    ULONG_PTR dwExtraInfo;
} KEYBDINPUT;

typedef struct tagMOUSEINPUT
{
    LONG dx;
    LONG dy;
    DWORD mouseData;
    DWORD dwFlags;
    DWORD time;
    ULONG_PTR dwExtraInfo;
} MOUSEINPUT;

// type says which union member is read: ki for INPUT_KEYBOARD, mi for INPUT_MOUSE.
typedef struct tagINPUT
{
    DWORD type;
    union {
        MOUSEINPUT mi;
        KEYBDINPUT ki;
    };
} INPUT, *LPINPUT;

// cbSize is sizeof(INPUT), the size of one entry and not of the array. A host's filter can
// recognise the resulting key messages with KvIsInjectedMessage.
WINUSERAPI UINT SendInput(UINT cInputs, LPINPUT pInputs, int cbSize);

#ifdef __cplusplus
}
#endif

#endif // KV_WIN32_WINDOWS_H

// The numerical toolkit of the engine: a symmetric skyline (profile) matrix
// cut into blocks of bounded size, factorised K = Uᵀ·D·U block by block with
// at most two blocks in memory, several right-hand sides solved together,
// given values of unknowns, and static condensation of small dense matrices.
//
// Storage (equations 1..N, index arrays used 1-based with an entry 0):
//   d(0..N)   diagonal addresses; column c holds rows top(c)..c, diagonal last,
//             entry (r, c) at 1-based place d(c) - (c - r);
//   e(0..B)   block ends; block b holds columns e(b-1)+1..e(b), and entry
//             (r, c) at 1-based place d(c) - (c - r) - d(e(b-1)) of its buffer;
//   top, low, first: top row per column, lowest row per block, first block
//             that block b's factorisation reads.
// A block file holds block b at byte (b-1)·blockSize·8, a full buffer each.
// Right-hand sides: m vectors of N doubles one after another.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

// How the last factorisation ended.
enum FEM_SOLVE_STATUS {
  FEM_SOLVE_NONE = 0,      // nothing solved yet
  FEM_SOLVE_OK = 1,        // every pivot passed the relative test
  FEM_SOLVE_SINGULAR = 2,  // a pivot vanished against its column: a mechanism or a missing restraint
  FEM_SOLVE_FAILED = 3,    // the solution could not be carried out (memory, file, input)
};

class CFemFun {
 public:
  CFemFun() = default;
  // A copy shares the settings, not the block files.
  CFemFun(const CFemFun& o) : m_dTolerance(o.m_dTolerance), m_dRelTolerance(o.m_dRelTolerance) {}
  CFemFun& operator=(const CFemFun& o) {
    m_dTolerance = o.m_dTolerance, m_dRelTolerance = o.m_dRelTolerance;
    return *this;
  }
  virtual ~CFemFun();

  // Called once per factorisation for the first small pivot; shows nothing here.
  virtual int Out_ErrorU_Msg(int equation, double* pivots);
  double GetKey() const { return 1.0; }

  // ---- bookkeeping --------------------------------------------------------
  int divide_block(int N, int blockSize, const int* d, int& B, int*& blockEnd);
  int get_blk_free_assist_info(int B, int N, const int* blockEnd, const int* d, int*& top, int*& low,
                               int*& first);
  int if_in_this_blk(const int* eq, int count, int b, const int* blockEnd);
  int sum_symmetri(int b, const double* ke, int a, const int* eq, double* buf, const int* blockEnd, const int* d,
                   const int* top);

  // ---- symmetric solution ---------------------------------------------------
  int tri_symmetri(FILE* fp, int B, int N, int blockSize, const int* blockEnd, const int* d, const int* top,
                   const int* low, const int* first, double* pivots, double* buf1, double* buf2);
  int back_symmetri(FILE* fp, int B, int N, int blockSize, const int* blockEnd, const int* d, const int* top,
                    const int* low, const int* first, double* pivots, int m, double* rhs, double* buf);
  int tri_symmetri_one_block(double* a, int N, const int* blockEnd, const int* d, const int* top, double* pivots);
  int back_symmetri_one_block(const double* a, int N, const int* blockEnd, const int* d, const int* top,
                              const double* pivots, int m, double* rhs);
  int gived_disp_symmetri(int b, int e, double value, double* buf, int N, const int* blockEnd, const int* d,
                          const int* top, int m, double* rhs);

  // ---- dense condensation (released beam ends) ------------------------------
  // Condenses the listed positions out of the a×a matrix (and the m load
  // vectors of a entries, when given); their rows and columns become zero.
  int stiff_load_condense_nxn(int a, double* K, int m, double* f, int count, const int* list);
  // Recovers the listed unknowns from the uncondensed K and f and the known rest of u.
  int get_sub_struc_ui_nxn(int a, const double* K, int m, const double* f, int count, const int* list, double* u);

  // ---- non-symmetric solution (A = L·U, L unit lower, U upper with the
  // pivots D on its diagonal; L has the profile of U, L(r, c) stored in
  // column r at row c) ---------------------------------------------------------
  // Adds a full a×a element matrix: column ≥ row into the upper buffer, row ≥
  // column into the lower one (diagonals into both).
  int sum_not_symmetri(int b, const double* ke, int a, const int* eq, double* bufU, double* bufL,
                       const int* blockEnd, const int* d, const int* top);
  // With fileU/fileL null the blocks live in block files of this object
  // (WriteStiffFile/ReadStiffFile numbers 2b-1 upper, 2b lower). A pivot below
  // the tolerance is replaced by it and marks the matrix singular.
  int tri_not_symmetri(FILE* fileU, FILE* fileL, int B, int N, int blockSize, const int* blockEnd, const int* d,
                       const int* top, const int* low, const int* first, double* pivots, double* bufU,
                       double* bufL, double* bufU2, double* bufL2);
  int back_not_symmetri(FILE* fileU, FILE* fileL, int B, int N, int blockSize, const int* blockEnd, const int* d,
                        const int* top, const double* pivots, int m, double* rhs, double* bufU, double* bufL);
  // Block files of this object, numbered from 1, in a folder of its own in
  // the system temp folder (removed with the object). Read: 1 when the whole
  // count was read, 0 for a missing or short file; write: the count written.
  int ReadStiffFile(double* buf, int count, int number);
  int WriteStiffFile(const double* buf, int count, int number);

  // ---- substructure condensation over blocks -------------------------------------
  // The unknowns nb+1..N of a symmetric block-stored system (file fp, or the
  // matrix in buf when fp is null and B is 1) are condensed onto the first nb.
  // Reads the blocks once and keeps the boundary part, the coupling and the
  // internal part (equations nb+1..N renumbered from 1) for the steps below.
  int stiff_condense_muti_block_prepare(FILE* fp, int B, int N, int blockSize, const int* blockEnd, const int* d,
                                        int nb, double* buf);
  // Writes the internal part, not factorised, into `out` as blocks of
  // blockSize doubles; its diagonal addresses and block ends are allocated
  // (caller deletes them).
  int get_sub_struc_kii(FILE* out, int blockSize, int*& dIn, int& BIn, int*& blockEndIn);
  // S (nb×nb, dense) = Kbb - Kbi·Kii⁻¹·Kib and g (m vectors of nb) = fb - Kbi·Kii⁻¹·fi
  // for m load vectors of N entries. Small internal pivots are reported once.
  int stiff_load_condense_muti_block(int m, const double* f, double* S, double* g);
  // With the boundary unknowns in the first nb entries of each of the m
  // vectors u (N entries each), the internal ones from Kii·ui = fi - Kib·ub.
  int get_sub_struc_ui_muti_block(int m, const double* f, double* u);

  // ---- utility ----------------------------------------------------------------
  // Writes every stored entry of block b into an open DXF file (inside its
  // ENTITIES section) as a text "%.1f" of height 0.1 at (column, -row), one
  // drawing unit per equation; the non-symmetric form writes both triangles.
  int draw_stiff_sym(FILE* fp, int b, const double* buf, const int* blockEnd, const int* d, const int* top,
                     const int* low);
  int draw_stiff_not_sym(FILE* fp, int b, const double* bufU, const double* bufL, const int* blockEnd, const int* d,
                         const int* top, const int* low);
  // Writes the used entries of every block one after another (the packed skyline).
  int to_one_block(FILE* fp, const char* path, int B, int blockSize, const int* blockEnd, const int* d,
                   double* buf);

  // Pivot tolerance: diagonals whose magnitude is below it are treated as
  // zero (absolute, as stored entries go).
  double m_dTolerance = 1e-10;
  // A pivot whose magnitude falls below this fraction of its column's
  // diagonal before reduction marks the matrix singular.
  double m_dRelTolerance = 1e-10;

  // Outcome of the last factorisation and the first failing equation (0 none).
  FEM_SOLVE_STATUS GetSolveStatus() const { return m_nSolveStatus; }
  int GetSingularEquation() const { return m_nSingularEquation; }

 protected:
  // Pivot test shared by both factorisations: records the first failure.
  void CheckPivot(int c, double reduced, double original, double* pivots, int& warn);
  // Factorises the columns c0..c1 of the block in the buffer against its own
  // earlier rows from `first` on (earlier blocks already applied); view and
  // scaled view are fem_fun.cpp's. Four columns at a time.
  template <class View, class Original>
  void FactorColumns(const View& cur, const View& w, int c0, int c1, int first, double* pivots, Original original,
                     int& warn);
  // Reads/writes block b (1-based) of the file.
  int ReadBlock(FILE* fp, int b, int blockSize, double* buf);
  int WriteBlock(FILE* fp, int b, int blockSize, const double* buf);

  FEM_SOLVE_STATUS m_nSolveStatus = FEM_SOLVE_NONE;
  int m_nSingularEquation = 0;

 private:
  std::string BlockFilePath(int number);
  std::string m_strBlockDir;  // created on first use
  struct Substructure;
  std::shared_ptr<Substructure> m_pSub;  // the parts kept by the condensation
};

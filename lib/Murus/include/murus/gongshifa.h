// Closed-form active pressure of the building-slope code on a plane wall back
// (with surcharge, cohesion and earthquake), the second rupture plane, limited
// fill against a stable rock face, rock wedges on a structural plane or with a
// tension crack, and the two-step vertical slope.
#pragma once

class CDTQ_Base;

class CJPDTQ_TuYaLi_GongShiFa_Para {
 public:
  virtual ~CJPDTQ_TuYaLi_GongShiFa_Para() = default;
  int m_bDiZhen = 0;
  float m_fRou = 0;
  float m_fH = 6.5f, m_fGama = 19, m_fAlfa = 70, m_fBeta = 20, m_fFai = 35, m_fDelta = 25, m_fQ = 10, m_fC = 10;
  float m_fDeltaR = 25, m_fSita = 60;
  float m_fKa = 1, m_fKq = 1, m_fYita = 1;
};

// One set of results: thrust, components, resultant and its diagram (levels
// y from the wall top, negative downward).
struct JPDTQ_TYL_Set {
  float m_fEa = 0, m_fEx = 0, m_fEy = 0, m_fX = 0, m_fZy = 0;
  // Share of the thrust that the uniform surcharge adds (0..1): a rectangle over the height on
  // top of the soil's triangle.
  float m_fQShare = 0;
  int m_nNum = 0;
  float m_fY[100] = {}, m_fP_Shang[100] = {}, m_fP_Xia[100] = {};
};

class CJPDTQ_TuYaLi_GongShiFa {
 public:
  CJPDTQ_TuYaLi_GongShiFa() = default;
  virtual ~CJPDTQ_TuYaLi_GongShiFa() = default;
  int IniData(float H, float gama, float alfa, float beta, float fai, float delta, float q, float c, float deltaR,
              float sita, float rou, CDTQ_Base* unused);
  int IniData(const CJPDTQ_TuYaLi_GongShiFa_Para& p);
  float Cal_TuYaLi1(int bSet2, int bSet3);
  float Cal_TuYaLi2();
  float Cal_TuYaLi3();
  float Cal_TuYaLi_Ltd(int bSet3);
  // The general formula with its terms in kPa (K1 = γH + the surcharge's term in m_fKq, K2 = 2c in
  // m_fYita, no earthquake): E = ½ H Ka; no result set is written.
  float Cal_TuYaLi_DiJiGF();
  float Get_FenBuLi(JPDTQ_TYL_Set& s, bool cutSmall);

  int m_bJinShui = 0;
  float m_fShuiWei_Nei = 0, m_fShuiWei_Wai = 0;
  int m_bOK = 1;
  CJPDTQ_TuYaLi_GongShiFa_Para m_Para;
  JPDTQ_TYL_Set m_Set1, m_Set2;
  float m_fSita_cr = 0;
  int m_bDiErPoLieMian = 0;
  JPDTQ_TYL_Set m_Set3;

 protected:
  void Store(JPDTQ_TYL_Set& s, float E, float Ex, float Ey, bool cutSmall, float qShare = 0);
};

class CJPDTQ_YanShiYaLi : public CJPDTQ_TuYaLi_GongShiFa {
 public:
  int IniData(float sitaS, float cS, float faiS, float G, float L, float H, float gama);
  float Cal_JGM(int bSet3);
  float Cal_LaLieXi(int bSet3);
  float m_fSita_JGM = 60, m_fC_JGM = 20, m_fFai_JGM = 30, m_fG = 23, m_fL = 1.0f;
};

// Coefficient of the two-step vertical slope (bench width a, upper-step share
// ksi of the total height Ht, rupture angle sita, cohesion term yita, degrees);
// negative: -1 with the message, the thrust must not be taken.
float Cal_Ka_ErJieZhiPo(float sita, float fai, float a, float ksi, float Ht, float yita);

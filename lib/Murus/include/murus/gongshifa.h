// Closed-form active pressure of the building-slope code on a plane wall back
// (with surcharge, cohesion and earthquake), the second rupture plane, limited
// fill against a stable rock face, rock wedges on a structural plane or with a
// tension crack, and the two-step vertical slope.
#pragma once

class CDTQ_Base;
class CRTF;

class CJPDTQ_TuYaLi_GongShiFa_Para {
 public:
  virtual ~CJPDTQ_TuYaLi_GongShiFa_Para() = default;
  int m_bDiZhen = 0;
  float m_fRou = 0;
  float m_fH = 6.5f, m_fGama = 19, m_fAlfa = 70, m_fBeta = 20, m_fFai = 35, m_fDelta = 25, m_fQ = 10, m_fC = 10;
  float m_fDeltaR = 25, m_fSita = 60;
  float m_fKa = 1, m_fKq = 1, m_fYita = 1;
};

// One result set of the engine seen whole (thrust, components, horizontal offset and height of
// the resultant, diagram with levels y from the wall top, negative downward), for the callers that
// take set 1, 2 or 3 alike; it refers to the engine's own members.
struct JPDTQ_TYL_Set {
  float &m_fEa, &m_fEx, &m_fEy, &m_fX, &m_fZy;
  int& m_nNum;
  float (&m_fY)[100], (&m_fP_Shang)[100], (&m_fP_Xia)[100];
  // Share of the thrust that the uniform surcharge adds (0..1): a rectangle over the height on
  // top of the soil's triangle.
  float& m_fQShare;
  // Takes over every value of another set.
  void Assign(const JPDTQ_TYL_Set& o) const;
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
  // The diagram of set 1, 2 or 3; the height of its resultant above the bottom (m).
  float Get_FenBuLi1();
  float Get_FenBuLi2();
  float Get_FenBuLi3();
  // Set k (1, 2 or 3).
  JPDTQ_TYL_Set ResultSet(int k);

  CRTF* m_pRTF = nullptr;
  int m_bJinShui = 0;
  float m_fShuiWei_Nei = 0, m_fShuiWei_Wai = 0;
  int m_bOK = 1;
  CJPDTQ_TuYaLi_GongShiFa_Para m_Para;
  float m_fEa1 = 0, m_fEx1 = 0, m_fEy1 = 0, m_fX1 = 0, m_fZy1 = 0;
  int m_nNum1 = 0;
  float m_fY1[100] = {}, m_fP_Shang1[100] = {}, m_fP_Xia1[100] = {};
  float m_fEa2 = 0, m_fEx2 = 0, m_fEy2 = 0, m_fX2 = 0, m_fZy2 = 0;
  int m_nNum2 = 0;
  float m_fY2[100] = {}, m_fP_Shang2[100] = {}, m_fP_Xia2[100] = {};
  float m_fSita_cr = 0;
  int m_bDiErPoLieMian = 0;
  float m_fEa3 = 0, m_fEx3 = 0, m_fEy3 = 0, m_fX3 = 0, m_fZy3 = 0;
  int m_nNum3 = 0;
  float m_fY3[100] = {}, m_fP_Shang3[100] = {}, m_fP_Xia3[100] = {};
  // The surcharge's share of the thrust of each set (see JPDTQ_TYL_Set).
  float m_fQShare1 = 0, m_fQShare2 = 0, m_fQShare3 = 0;

 protected:
  // The diagram of a set; sets 2 and 3 also cut their water-level ordinates below 0.001.
  float Get_FenBuLi(const JPDTQ_TYL_Set& s, bool cutSmall);
  // Stores a thrust and its components in set k and builds its diagram.
  void Store(int k, float E, float Ex, float Ey, float qShare = 0);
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
